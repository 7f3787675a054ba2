"""The dragon's parts in their bubbles, and her flight once all five are free."""
import random

from art.captives import caged
from art.figures.dragon import PART_NAMES, dragon, dragon_part
from art.kit import GOLD, at, faded, line, oval, polar, radial, shape, sparkle, star
from assetkit import frame

HALO = radial("#ffffff", "#fff3b0e6", "#ffc84a66", "#ffb81f00")


def _in_a_ring(count, radius, turn, draw):
    return "".join(at(*polar(radius, turn + 360 * i / count), draw(i)) for i in range(count))


def gathering(radius, turn, glow):
    """The five parts whirl inwards."""
    trail = faded(.7, line(f"M0 {-radius}A{radius} {radius} 0 0 0 {-radius * .77:.1f} {-radius * .64:.1f}", GOLD, 5))
    parts = _in_a_ring(5, radius, turn, lambda i: oval(0, 0, 54, 54, HALO) + at(0, 0, dragon_part(PART_NAMES[i]), 1.9))
    return "".join(at(0, 0, trail, turn=turn + 72 * i) for i in range(5)) + parts + oval(0, 0, glow, glow, HALO)


def flash(radius):
    return (oval(0, 0, radius, radius, HALO) + shape(star(radius, .3, 10), "#fff6c8", "none")
            + at(0, 0, shape(star(radius * .7, .45, 10), "#ffffff", "none"), turn=18))


def glitter(radius, size):
    return _in_a_ring(10, radius, radius * .2, lambda i: sparkle(0, 0, size * (1, .6)[i % 2], (GOLD, "#ffffff")[i % 2]))


def leaving(x, y, size, flap, seed):
    """She climbs away to the right and sheds sparks."""
    rng = random.Random(seed)
    sparks = "".join(sparkle(rng.uniform(-60, 50) - d * .3, 90 + d, 17 - d * .09, rng.choice((GOLD, "#ffffff")))
                     for d in range(10, 110, 12))
    return at(x, y, sparks + at(0, 0, dragon(flap, sway=-10 * flap), turn=min(20, x * .25)), size)


FLIGHT = [
    gathering(140, 0, 24), gathering(112, 34, 44), gathering(72, 76, 76), flash(135),
    flash(175) + at(0, 10, dragon(-1, "shut"), .62),
    faded(.7, oval(0, 0, 200, 200, HALO)) + glitter(165, 20) + at(0, 0, dragon(.5, "shut", sway=8), (1.1, 1.2)),
    faded(.4, oval(0, 0, 200, 200, HALO)) + glitter(190, 15) + at(0, 6, dragon(1, "open", sway=4), (1.2, 1.12)),
    glitter(204, 8) + at(0, 0, dragon(.2, "open", True, -4), 1.15),
    at(0, -12, dragon(-.8, "happy", True, -10), 1.15),
    at(0, -14, dragon(-.2, "happy", True, -2), 1.15),
    at(0, -2, dragon(.6, "wink", True, 6), 1.15),
    at(0, 22, dragon(1, "wink", sway=10), (1.2, 1.04)),
    at(0, -16, dragon(-.3, sway=-4), (1.04, 1.16)),
    leaving(8, -76, 1, -1, 1), leaving(26, -134, .86, .1, 2), leaving(52, -186, .72, 1, 3),
    leaving(86, -246, .57, -.4, 4), leaving(124, -298, .43, -1, 5), leaving(160, -338, .3, .8, 6),
    leaving(190, -366, .17, -.6, 7),
    at(208, -382, oval(0, 0, 34, 34, HALO) + sparkle(0, 0, 38)),
]
FRAMES_ON_FIRST_SHEET = 9

for part in PART_NAMES:
    frame("sprite_sheet_batchnode", f"ball_transparent_{part}.png", 96, 96, at(0, 0, caged(part), 2),
          density=1.75)

for index, drawing in enumerate(FLIGHT):
    sheet = 1 if index < FRAMES_ON_FIRST_SHEET else 2
    frame(f"sprite_sheet_dragonfly_{sheet}", f"dragon_fly_{index}.png", 576, 900, drawing, density=1.05)
