"""The synthesised effects. A recipe that takes `p` has variants, and `p` scales each variant's pitch."""

from random import uniform

from synth import (GLASS, METAL, WOOD, bandpass, drive, fold, frames, lowpass, mix, noise, puff, ring, room, scatter,
                   shape, strike, thump, tone, voice, whoosh)


def coin():
    return ring(0.22, uniform(2300, 3500), METAL)


def pebble():
    return puff(uniform(0.03, 0.08), uniform(500, 2200), 4)


def spark():
    return puff(uniform(0.006, 0.02), uniform(1800, 5500), 2)


def button_tap():
    pop = strike(tone(0.09, [430, 700, 820, 850], (1, 0.15)))
    return mix((0, 1, pop), (0, 0.3, ring(0.04, 1250, WOOD)))


def aiming():
    """The bow creaks: wood that sticks and slips faster as the string tightens."""
    slips = tone(0.55, [34, 46, 70, 88, 96], [1] * 70, vibrato=0.12, vibrato_rate=13)
    creak = mix((0, 1, bandpass(slips, [520, 700, 860], 9)), (0, 0.6, bandpass(slips, [1300, 1750, 2050], 11)))
    string = tone(0.55, [150, 210, 245], (1, 0.4, 0.2))
    swell = shape(mix((0, 1, creak), (0, 0.1, string)), [0, 0.7, 0.9, 1, 0.9, 0.6, 0])
    return mix((0, 0.35, ring(0.05, 900, WOOD)), (0.02, 1, drive(swell, 1.5)))


def shoot(p):
    string = strike(tone(0.26, [235 * p, 190 * p, 182 * p, 180 * p], (1, 0.8, 0.6, 0.45, 0.3, 0.2, 0.15)))
    return mix((0, 0.7, puff(0.03, 2600)), (0, 1, lowpass(string, [4000, 900, 400])),
               (0, 0.55, whoosh(0.34, [4200 * p, 3000 * p, 1200 * p])))


def arrow_hit_ground(p):
    shaft = shape(tone(0.3, 210 * p, (1, 0.6, 0.4, 0.2)), [1, 0.1] * 9)
    return mix((0, 1, thump(0.16, 230 * p, 85 * p)), (0, 0.8, puff(0.13, [1300 * p, 450])),
               (0.03, 0.25, strike(shaft)), (0.03, 0.2, scatter(5, 0.16, pebble)))


def arrow_hit_body(p):
    return drive(mix((0, 0.9, puff(0.035, 2800 * p)), (0.004, 1, thump(0.15, 420 * p, 130 * p)),
                     (0.01, 0.55, puff(0.12, [1700 * p, 600], 4))), 2)


def arrow_hit_trap(p):
    return room(mix((0, 0.7, puff(0.02, 3200)), (0, 1, ring(0.2, 390 * p, WOOD)), (0, 0.3, ring(0.3, 1500 * p, METAL))))


def take_hit(p):
    oof = voice(0.2, [215 * p, 250 * p, 170 * p], [640, 560, 400], [1150, 900])
    return drive(mix((0, 1, thump(0.14, 210 * p, 75)), (0, 0.6, puff(0.07, 1100)), (0.03, 0.8, oof)), 1.5)


def melee_hit(p):
    blow = drive(mix((0, 1, thump(0.26, 190 * p, 62)), (0, 0.8, ring(0.16, 270 * p, WOOD)),
                     (0, 0.8, puff(0.1, [2200, 700]))), 2.5)
    return room(mix((0, 0.3, whoosh(0.1, [600, 1900])), (0.05, 1, blow), (0.09, 0.2, scatter(6, 0.2, pebble))))


def enemy_death(p):
    wail = voice(0.55, [330 * p, 400 * p, 340 * p, 240 * p, 150 * p], [520, 850, 780, 560, 380], [1700, 1300, 850], 0.05)
    return room(mix((0, 1, drive(wail, 1.6)), (0.42, 0.7, thump(0.2, 150, 60)), (0.42, 0.3, puff(0.25, [900, 350]))))


def player_death():
    cry = voice(0.9, [270, 320, 295, 250, 190, 130], [750, 800, 620, 420], [1250, 1100, 800])
    return room(mix((0, 0.9, thump(0.5, 170, 48)), (0.03, 1, cry), (0.72, 0.8, thump(0.3, 130, 52)),
                    (0.76, 0.3, scatter(4, 0.25, lambda: ring(0.09, uniform(480, 720), WOOD)))), 0.5, 0.2)


def enemy_movement():
    """Four steps, left and right, with a rattle of gear."""
    stride = 0.28
    layers = []
    for i, p in enumerate((1, 0.84, 1.05, 0.88)):
        at = 0.01 + i * stride
        layers += [(at, 1, thump(0.11, 220 * p, 95 * p)), (at, 0.55, puff(0.1, [1400 * p, 600])),
                   (at + 0.07, 0.07, ring(0.1, 2100 * p, METAL))]
    return fold(mix(*layers), frames(4 * stride))


def explosion(p):
    blast = strike(lowpass(noise(1.2), [5000, 1300 * p, 600 * p, 320, 200, 140, 100]))
    boom = drive(mix((0, 1, blast), (0, 0.8, thump(0.8, 130 * p, 38)), (0, 0.6, puff(0.08, 2000, 0.6))), 3.5)
    return mix((0, 1, boom), (0.18, 0.16, scatter(16, 0.85, pebble)))


def statue_fall():
    rumble = strike(lowpass(noise(0.9), [900, 300, 150, 100]))
    crash = drive(mix((0, 1, thump(0.5, 130, 46)), (0, 0.8, rumble), (0, 0.7, puff(0.12, 1500)),
                      (0.2, 0.5, thump(0.25, 160, 70))), 2.5)
    return room(mix((0, 1, crash), (0.04, 0.5, scatter(26, 0.75, pebble))))


def open_coin_chest():
    hinge = shape(bandpass(tone(0.2, [90, 170, 210], [1] * 30), [900, 1500], 7), [0, 1, 0.8, 0])
    chime = [(0.2 + 0.07 * i, 0.45, ring(0.5, pitch, GLASS)) for i, pitch in enumerate((1047, 1319, 1568, 2093))]
    return room(mix((0, 0.9, ring(0.12, 310, WOOD)), (0.03, 0.5, hinge), (0.18, 0.7, scatter(16, 0.6, coin)), *chime))


def currency_increase():
    return room(mix((0, 0.45, scatter(5, 0.16, coin)), (0, 0.8, ring(0.2, 1568, GLASS)),
                    (0.075, 1, ring(0.45, 2349, GLASS))), 0.25)


def boar_activate():
    grunt = drive(voice(0.16, [95, 125, 80], [380, 480], [1100, 900], 0.3), 2)
    squeal = drive(voice(0.5, [480, 820, 900, 760, 520], [900, 1300, 950], [2300, 2900, 2200], 0.07), 2)
    planks = scatter(6, 0.2, lambda: ring(0.12, uniform(220, 520), WOOD))
    hooves = [(0.55 + at, 0.6 - at * 0.7, thump(0.08, 260, 110)) for at in (0, 0.08, 0.16, 0.32, 0.4, 0.48)]
    return room(mix((0, 0.9, planks), (0.08, 0.9, grunt), (0.26, 0.75, squeal), *hooves))


def burn_apply():
    flame = shape(lowpass(noise(0.65), [300, 2200, 1400, 700, 350], 1.4), [0, 1, 0.8, 0.5, 0.25, 0.1, 0])
    return mix((0, 1, drive(flame, 1.5)), (0.08, 0.55, scatter(16, 0.5, spark)))


def burn_process():
    sizzle = shape(bandpass(noise(0.5), [4800, 3600], 1.5), [0, 1, 0.6, 0.7, 0.3, 0])
    return mix((0, 0.35, sizzle), (0, 0.7, whoosh(0.4, [250, 650, 300])), (0.01, 1, scatter(14, 0.42, spark)))


def freeze_apply():
    icicles = scatter(11, 0.35, lambda: ring(0.3, uniform(1900, 3600), GLASS))
    return room(mix((0, 0.8, scatter(9, 0.1, spark)), (0, 0.4, whoosh(0.45, [2000, 6500])), (0.03, 1, icicles)), 0.35, 0.2)


def freeze_process():
    return room(mix((0, 0.4, whoosh(0.5, [1500, 2600, 1400])), (0.02, 0.5, scatter(5, 0.12, spark)),
                    (0.05, 1, ring(0.35, 2637, GLASS)), (0.17, 0.7, ring(0.35, 1976, GLASS))), 0.25, 0.2)


def stun_apply():
    boing = strike(tone(0.6, [260, 430, 470, 480], (1, 0.4, 0.2), vibrato=0.16, vibrato_rate=15))
    return room(mix((0, 1, ring(0.22, 560, METAL)), (0.02, 0.9, boing)), 0.2)


def stun_process():
    """Little birds circle the head."""
    def tweet(p):
        return shape(tone(0.1, [1900 * p, 2900 * p, 2300 * p]), [0, 1, 0.8, 0])

    return room(mix((0, 1, tweet(1)), (0.12, 0.8, tweet(1.1)), (0.3, 0.8, tweet(0.9)), (0.42, 0.55, tweet(1))), 0.2)


def _variants(recipe, *pitches):
    return {f"{recipe.__name__}_{n}": lambda p=p: recipe(p) for n, p in enumerate(pitches, 1)}


EFFECTS = {
    **{recipe.__name__: recipe for recipe in (
        button_tap, aiming, player_death, enemy_movement, statue_fall, open_coin_chest, currency_increase,
        boar_activate, burn_apply, burn_process, freeze_apply, freeze_process, stun_apply, stun_process)},
    **_variants(shoot, 1, 0.92, 1.09),
    **_variants(arrow_hit_ground, 1, 0.88, 1.14),
    **_variants(arrow_hit_body, 1, 0.86, 1.17),
    **_variants(arrow_hit_trap, 1, 1.19),
    **_variants(take_hit, 1, 0.84, 1.2),
    **_variants(melee_hit, 1, 0.87, 1.15),
    **_variants(enemy_death, 1, 0.76, 1.22),
    **_variants(explosion, 1, 0.8),
}
