"""The effects that are played frame by frame: thunder, breaking ice, a tornado's end and the light on a landed ball."""
import random

from art.ball_shapes import ice
from art.effect_shapes import ICE, bang, glint, lightning, puff, shock_ring, splinter, swirl, zigzag
from art.kit import GOLD, INK, WHITE, at, box, faded, glow, oval, polar, radial, sparkle, stem, trail
from assetkit import frame

SHEET = "sprite_sheet_effect"
HALF_ROW = 268
WIND = ("#ffffff", "#d9e6ff", "#9aa8e0")


def row_thunder(step):
    """The stroke leaps out from the middle, strikes twice and dies away."""
    reach, width, haze = ((.7, 3.5, .5), (1, 7, 1), (1, 5.5, .85), (1, 2.2, .35))[step]
    rng, end = random.Random(step + 20), HALF_ROW * reach
    stroke = zigzag((-end, 0), (end, 0), round(20 * reach), 18, rng)
    forks = "".join(lightning(zigzag((x, y), (x + rng.uniform(-42, 42), rng.choice((-36, 36))), 4, 7, rng), width * .3)
                    for x, y in stroke[2:-2:2])
    sparks = "".join(at(rng.uniform(-end, end), rng.uniform(-32, 32), glint(rng.uniform(5, 11), "#6fdcff"))
                     for _ in range(4 + step * 4))
    return (faded(haze, oval(0, 0, end + 18, 46, radial((0, "#c9f2ffd0"), (.6, "#3d8bff80"), (1, "#3d8bff00"))))
            + forks + lightning(zigzag((-end, 0), (end, 0), 13, 24, rng), width * .35)
            + lightning(stroke, width) + sparks)


def thunder_core(step):
    reach, core = ((44, 30), (62, 40), (66, 14))[step]
    rng = random.Random(step)
    arcs = "".join(lightning(zigzag(polar(step * step * 7, turn), polar(reach, turn + rng.uniform(-12, 12)), 4, 7, rng),
                             3 - step * .7) for turn in range(step * 20, 360 + step * 20, 52))
    return (faded(1 - step * .3, glow(0, 0, reach + 6, "#4aa8ff") + shock_ring(reach * .85, "#6fdcff")) + arcs
            + bang(core, ("#fff36b", WHITE), step))


def cracked_ice():
    rng = random.Random(2)
    cracks = "".join(trail(zigzag((2, -2), polar(24, turn), 3, 3, rng)) for turn in range(10, 360, 60))
    return glow(0, 0, 38, "#bfeeff") + at(0, 0, ice(), 1.08) + stem(cracks, WHITE, 1.4, ICE[2], .9)


def flying_ice(share):
    rng, out = random.Random(7), 1 - (1 - share) ** 2
    pieces = faded(max(1 - share * 1.7, 0), shock_ring(28 + 32 * out, "#8fe4ff"))
    for i in range(12):
        big = i % 3 > 0
        x, y = polar(10 + out * (rng.uniform(26, 38) if big else 46), i * 30 + rng.uniform(-9, 9))
        piece = splinter(rng.uniform(12, 17), ICE, i, 4) if big else sparkle(0, 0, 8)
        pieces += at(x, y + 16 * share * share, piece, 1 - share * .62, share * rng.uniform(-200, 200))
    return faded(min(1, 2.7 - share * 2.3), pieces)


def unwinding_tornado(share):
    radius = 22 + 26 * share
    gusts = "".join(at(0, 0, swirl(radius * size, WHITE, WIND[2]), turn=lag - share * 220)
                    for size, lag in ((1, 0), (.6, 60)))
    clouds = "".join(at(*polar(radius * .8, turn - share * 130), puff(12 - 8 * share, WIND, turn))
                     for turn in range(0, 360, 72))
    return faded(1 - share * share * .75, faded(1 - share, glow(0, 0, 34, "#c9d8ff", core=WHITE)) + clouds + gusts)


def landing_light(step):
    radius, opacity = ((26, .8), (30, 1), (34, .65), (37, .3))[step]
    return faded(opacity, faded(.6 - step * .18, oval(0, 0, 23, 23, WHITE)) + shock_ring(radius, "#fff1b8")
                 + at(*polar(20, step * 28 - 60), glint(opacity * 14, GOLD), turn=step * 15))


for n in range(4):
    frame(SHEET, f"thunderB_0{n}.png", 576, 100, row_thunder(n), density=1.2)
    frame(SHEET, f"ball_effect_light_{n}.png", 80, 80, landing_light(n), density=1.5)
for n in range(3):
    frame(SHEET, f"thunderA_0{n}.png", 150, 150, thunder_core(n), density=1.25)
for n in range(7):
    frame(SHEET, f"ball_ice_crack_0{n}.png", 150, 160, flying_ice(n / 6) if n else cracked_ice(), density=1.5)
for n in range(6):
    frame(SHEET, f"ball_tornado_crack_0{n}.png", 110, 110, unwinding_tornado(n / 5), density=1.5)

frame(SHEET, "bg_black.png", 576, 1024, box(-288, -512, 576, 1024, 0, INK + "90", "none"), density=1 / 64)
