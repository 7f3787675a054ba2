"""What the balls do on the field."""
from soundkit.master import effect
from soundkit.synth import (BELL, GLASS, STONE, WOOD, boom, bubble, flutter, mix, noise, reverb, ring, scatter,
                            strike, swell, tone)


@effect(level=-27)
def sound_ball_explosion():
    """A soap-bubble pop; soft and short, since twenty may sound at once."""
    return mix((0, 1, bubble([520, 980, 1250, 1350], 0.11)), (0, 0.25, strike(noise([2600, 1800], 0.025))))


@effect(level=-20)
def sound_ball_collision_ball():
    return mix((0, 1, ring(WOOD, "G4", 0.12)), (0, 0.6, bubble([330, 190], 0.07)), (0.045, 0.2, ring(WOOD, "D5", 0.06)))


@effect(level=-22)
def sound_ball_collision_wall():
    """A rubbery bounce."""
    return mix((0, 1, strike(tone([210, 300, 340], 0.14, (1, 0.6, 0.3, 0.1)))), (0, 0.25, strike(noise([1500], 0.02))))


@effect(level=-28)
def sound_ball_collision_hole():
    """A tap on the rim of a clay pot."""
    return ring(STONE, "A5", 0.1)


@effect(level=-20)
def sound_ball_drop_in_hole():
    return mix((0, 1, bubble([240, 380, 700], 0.13)), (0.06, 0.4, ring(BELL, "C6", 0.26)))


@effect(level=-20)
def sound_ball_drop_in_hole1():
    return mix((0, 1, bubble([420, 300, 560], 0.09)), (0.05, 0.6, bubble([500, 900], 0.08)),
               (0.1, 0.4, ring(BELL, "G6", 0.24)))


@effect(level=-12)
def sound_ball_bomb_explosion():
    return reverb(mix((0, 1, boom(72, 1.0)), (0.12, 0.08, scatter(STONE, (350, 1100), 14, 0.6, 0.06))), 0.9)


@effect(level=-14)
def sound_ball_explorerow_explosion():
    """Lightning runs along the row and thunder follows."""
    zap = strike(flutter(tone([1900, 600, 320, 220], 0.45, (1, 0.5, 0.35, 0.2, 0.1)), [70, 35], 0.8))
    crackle = strike(flutter(noise([4800, 2400, 1200], 0.6, seed=3), [47, 22], 0.9))
    return reverb(mix((0, 0.6, zap), (0, 0.7, crackle), (0.07, 0.55, boom(105, 0.75, seed=4))))


@effect(level=-18)
def sound_ball_explosion_rock():
    return mix((0, 0.9, ring(STONE, 230, 0.14)), (0, 1, strike(noise([1500, 600], 0.16, 1.0, seed=5))),
               (0.04, 0.35, scatter(STONE, (450, 1400), 11, 0.28, 0.045, seed=5)))


@effect(level=-20)
def sound_ball_ice_break():
    return reverb(mix((0, 0.8, strike(noise([5200, 3200], 0.06, seed=6))), (0, 0.5, ring(GLASS, "E6", 0.12)),
                      (0.015, 0.45, scatter(GLASS, (1900, 4300), 12, 0.24, 0.13, seed=6))), 0.4)


@effect(level=-16)
def sound_ball_fall_in_tornado():
    """The ball spirals down into the wind."""
    wind = swell(flutter(noise([600, 1700, 1100, 400], 0.8, 0.45, seed=7), [7, 17], 0.7), 0.25)
    spiral = swell(tone([900, 1100, 740, 900, 560, 680, 400, 480, 260], 0.7), 0.15)
    return mix((0, 1, wind), (0.03, 0.35, spiral), (0.68, 0.4, bubble([260, 150], 0.12)))
