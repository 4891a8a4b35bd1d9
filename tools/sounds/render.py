"""Renders the recipes to assets/sounds/. Run it through ./build, which installs what it calls."""

import random
import subprocess
import sys
import tempfile
from array import array
from pathlib import Path

from effects import EFFECTS
from synth import RATE, fold, frames, normalise, shape

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "assets" / "sounds"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
PEAK = 0.75  # leaves room for the overshoot of the Ogg encoding

# The exact length of each tune's score in seconds, and how long each jingle may ring.
TUNES = {"music_lobby": 32 * 3 * 60 / 120, "music_fight": 48 * 2 * 60 / 125}
JINGLES = {"win": 3.4, "defeat": 3.4, "boss_wave": 2.6, "upgrade": 1.4, "show_buffs": 1.3, "buy_buff": 1.2}


def run(*command, feed=None):
    return subprocess.run([str(word) for word in command], input=feed, check=True, stdout=subprocess.PIPE).stdout


def perform(name):
    """The left and right channel of a score, with the hall's echo after its last note."""
    with tempfile.TemporaryDirectory() as folder:
        midi, wave = Path(folder, "score.mid"), Path(folder, "score.wav")
        report = run("abc2midi", HERE / "scores" / f"{name}.abc", "-o", midi).decode()
        if "Error" in report or "Warning" in report:
            sys.exit(f"{name}.abc:\n{report}")
        run("fluidsynth", "-niq", "-r", RATE, "-g", 0.4, "-O", "float", "-o", "synth.chorus.active=0",
            "-o", "synth.reverb.room-size=0.55", "-o", "synth.reverb.level=0.7", "-F", wave, SOUND_FONT, midi)
        samples = array("f", run("sox", "-V1", wave, "-t", "f32", "-", "highpass", 35))
    return list(samples[0::2]), list(samples[1::2])


def fade_out(sound, seconds):
    count = frames(seconds)
    return sound[:-count] + shape(sound[-count:], [1, 0.45, 0.15, 0])


def render(name):
    """The clip's channels."""
    if name in TUNES:
        return [fold(channel, frames(TUNES[name])) for channel in perform(name)]
    if name in JINGLES:
        return [fade_out(channel[:frames(JINGLES[name])], 0.6) for channel in perform(name)]
    random.seed(name)
    return [fade_out(EFFECTS[name](), 0.01)]


def write(name, channels):
    samples = normalise([sample for frame in zip(*channels) for sample in frame], PEAK)
    run("sox", "-R", "-t", "f32", "-r", RATE, "-c", len(channels), "-", "-C", 5, "--comment", "", OUTPUT / f"{name}.ogg",
        feed=array("f", samples).tobytes())
    print(f"{name}: {len(channels[0]) / RATE:.2f} s")


if __name__ == "__main__":
    OUTPUT.mkdir(parents=True, exist_ok=True)
    for clip in sys.argv[1:] or [*TUNES, *JINGLES, *EFFECTS]:
        write(clip, render(clip))
