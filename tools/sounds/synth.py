"""A pocket synthesiser. A sound is a list of samples; a curve is a number, or a list of values evenly spaced in time."""

import math
import random

RATE = 32000  # the rate at which the game mixes
TAU = 2 * math.pi


def frames(seconds):
    return round(seconds * RATE)


def trace(curve, count):
    """The curve's value at each of `count` samples."""
    if not isinstance(curve, list):
        return [curve] * count
    values = []
    for i in range(count):
        step, share = divmod(i * (len(curve) - 1) / count, 1)
        values.append(curve[int(step)] * (1 - share) + curve[int(step) + 1] * share)
    return values


def tone(seconds, pitch, partials=(1,), vibrato=0, vibrato_rate=6):
    """Harmonics of the given strengths over a pitch curve in hertz."""
    sound, phase = [], 0
    for i, hertz in enumerate(trace(pitch, frames(seconds))):
        phase += TAU * hertz * (1 + vibrato * math.sin(TAU * vibrato_rate * i / RATE)) / RATE
        sound.append(sum(level * math.sin(n * phase) for n, level in enumerate(partials, 1) if n * hertz < RATE / 2))
    return sound


def noise(seconds):
    return [random.uniform(-1, 1) for _ in range(frames(seconds))]


def _resonate(sound, cutoff, sharpness):
    """A state-variable filter: the low and the band output for each sample."""
    band_state = low_state = 0
    for sample, hertz in zip(sound, trace(cutoff, len(sound))):
        g = math.tan(math.pi * hertz / RATE)
        band = (band_state + g * (sample - low_state)) / (1 + g * (g + 1 / sharpness))
        low = low_state + g * band
        band_state, low_state = 2 * band - band_state, 2 * low - low_state
        yield low, band


def lowpass(sound, cutoff, sharpness=0.7):
    return [low for low, _ in _resonate(sound, cutoff, sharpness)]


def bandpass(sound, centre, sharpness=2):
    return [band / sharpness for _, band in _resonate(sound, centre, sharpness)]


def shape(sound, loudness):
    return [sample * level for sample, level in zip(sound, trace(loudness, len(sound)))]


def strike(sound, attack=0.002):
    """The envelope of a blow: up at once, then dying away to nothing at the sound's end."""
    count, rise = len(sound), frames(attack)
    return [s * min(1, i / rise) * math.exp(-4 * i / count) * (1 - i / count) for i, s in enumerate(sound)]


def normalise(sound, peak=1):
    return shape(sound, peak / max(map(abs, sound)))


def drive(sound, amount):
    """Rounds off the peaks, which makes a sound fatter at the same height."""
    return [math.tanh(sample * amount) for sample in normalise(sound)]


def mix(*layers):
    """Adds up layers given as (start in seconds, peak level, sound)."""
    result = [0] * max(frames(start) + len(sound) for start, _, sound in layers)
    for start, level, sound in layers:
        for i, sample in enumerate(normalise(sound, level), frames(start)):
            result[i] += sample
    return result


def room(sound, seconds=0.3, level=0.12):
    """Lets the sound ring on in a small space."""
    dry = sound + [0] * frames(seconds)
    wet = [0] * len(dry)
    for delay in (0.0231, 0.0297, 0.0371, 0.0437):
        lag, feedback = frames(delay), 0.001 ** (delay / seconds)
        echo = [0] * len(dry)
        for i in range(lag, len(dry)):
            echo[i] = dry[i - lag] + echo[i - lag] * feedback
            wet[i] += echo[i]
    return mix((0, 1, dry), (0, level, lowpass(wet, 3500)))


def thump(seconds, high, low):
    """A drum skin or a body: a pitch that drops fast."""
    return strike(tone(seconds, [high, (high + 2 * low) / 3, low * 1.1, low, low], (1, 0.3, 0.1)))


def puff(seconds, centre, sharpness=1):
    return strike(bandpass(noise(seconds), centre, sharpness))


def whoosh(seconds, centre):
    return shape(bandpass(noise(seconds), centre, 2.5), [0, 0.6, 1, 0.5, 0.15, 0])


WOOD = (1, 2.1, 3.4, 5.2)
METAL = (1, 1.51, 2.32, 2.94)
GLASS = (1, 2.76, 4.1)


def ring(seconds, pitch, material):
    """A struck object; its higher modes are weaker and die sooner."""
    modes = enumerate(material, 1)
    return mix(*[(0, 1 / n, strike(tone(seconds / n**0.6, pitch * ratio), 0.001)) for n, ratio in modes])


def scatter(count, seconds, make):
    """`count` small sounds thrown over a time, thick and loud at first and then thinning out."""
    shares = [((i + random.random()) / count) ** 1.5 for i in range(count)]
    return mix(*[(share * seconds, (1 - 0.8 * share) * random.uniform(0.5, 1), make()) for share in shares])


def voice(seconds, pitch, first_formant, second_formant, rasp=0.02):
    """A cartoon throat. The two formant curves choose the vowel."""
    cords = mix((0, 1, tone(seconds, pitch, [1 / n for n in range(1, 22)], rasp, 31)), (0, 0.12, noise(seconds)))
    vowel = mix((0, 1, bandpass(cords, first_formant, 4)), (0, 0.6, bandpass(cords, second_formant, 6)))
    return shape(vowel, [0, 1, 1, 0.95, 0.9, 0.8, 0.7, 0.55, 0.35, 0.15, 0])


def fold(sound, count):
    """Makes a loop of `count` samples: whatever rings on past the end is laid over the start."""
    loop = [0] * count
    for i, sample in enumerate(sound):
        loop[i % count] += sample
    return loop
