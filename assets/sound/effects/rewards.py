"""Stars, multipliers, fireworks and the freeing of the dragon's parts."""
from soundkit.master import effect
from soundkit.synth import (BELL, GLASS, STONE, WOOD, boom, bubble, flutter, mix, noise, reverb, ring, run, scatter,
                            strike, swell, tone)

SHIMMER_STEP = 0.125
SHIMMER = "D5 A5 D6 G5 A5 D6 G6 D6 G5 D6 A6 D6 A5 G6 D6 A5"


@effect(level=-29, loop=SHIMMER_STEP * len(SHIMMER.split()))
def sound_double_score():
    """Runs under the music while a multiplier lasts, so it keeps to notes that all the play tunes share."""
    return reverb(run(BELL, SHIMMER, SHIMMER_STEP, 0.3), 0.6)


@effect(level=-14)
def sound_get_star():
    return reverb(mix((0, 0.7, run(BELL, "G5 B5 D6", 0.055, 0.4)), (0.17, 1, ring(BELL, "G6", 0.9)),
                      (0.2, 0.14, scatter(BELL, (3500, 6000), 12, 0.5, 0.15, seed=21))), 1.0, 0.3)


@effect(level=-15)
def sound_free_apartdragon_start():
    """A chain snaps and the part floats up."""
    rise = swell(flutter(tone(["D4", "A4", "D6"], 0.7, (1, 0.3)), [9, 20]), 0.7)
    return reverb(mix((0, 0.6, scatter(STONE, (900, 1900), 4, 0.09, 0.14, seed=22)), (0.04, 0.35, rise),
                      (0.12, 0.4, run(GLASS, "D5 F5 G5 A5 C6 D6 F6 A6", 0.07, 0.3))), 0.9, 0.3)


@effect(level=-15)
def sound_free_apartdragon_end():
    """It arrives and locks into place."""
    return reverb(mix((0, 0.9, bubble([320, 150], 0.14)), (0, 0.6, ring(WOOD, "D4", 0.3)),
                      (0.02, 0.5, run(BELL, "D5 A5 D6", 0.015, 0.7))), 0.8, 0.25)


@effect(level=-16)
def sound_fireworks_explosion_1():
    """A deep shell with a crackle."""
    return reverb(mix((0, 1, boom(95, 0.6, seed=31)), (0.18, 0.2, scatter(STONE, (1500, 3600), 60, 0.9, 0.014, seed=31))),
                  1.2, 0.35)


@effect(level=-16)
def sound_fireworks_explosion_2():
    """A whistler that bursts into glitter."""
    return reverb(mix((0, 0.16, swell(tone([1100, 1900, 2400], 0.2), 0.6)), (0.18, 1, boom(150, 0.4, seed=32)),
                      (0.26, 0.14, scatter(BELL, (2400, 5200), 22, 0.7, 0.16, seed=32))), 1.1, 0.35)


@effect(level=-16)
def sound_fireworks_explosion_3():
    """Three quick reports and a fizz."""
    fizz = strike(flutter(noise([6000, 3800], 1.1, 0.5, seed=33), [31, 17], 0.7), 0.1)
    return reverb(mix((0, 1, boom(125, 0.3, seed=33)), (0.13, 0.7, boom(185, 0.22, seed=34)),
                      (0.3, 0.8, boom(155, 0.3, seed=35)), (0.3, 0.25, fizz)), 1.0, 0.35)
