"""The pictures behind the home menu and the pages that it leads to."""
import random
from itertools import cycle

from art.home.plants import DEEP_LEAVES, LEAVES, broad_leaf, clump, frond, vine
from art.home.valley import HAZE_TOP, valley
from art.kit import at, box, faded, linear
from art.sky import cloud, moon, stars
from art.world.plants import bloom, toadstool
from assetkit import TOP_LEFT, frame, picture_file

SHEET = "sprite_sheet_start_menu"
PETALS = ("#ffffff", "#ffc4dc", "#ffe45c")
# The canopy and the hedge are laid out as the margins above and below a page's view in a window 1024 high. They keep
# to the view's edges, so they are drawn past their boxes: over the view a little, and on to a taller window's ends.
CANOPY_BOX, HEDGE_BOX, OVERHANG = 195, 113, 110
CANOPY_EDGE, HEDGE_EDGE = 142, 76  # where the view's edge lies in each drawing


def sky():
    return (box(0, 0, 576, 1024, 0, linear("#221a70", "#4a3ab4", "#9a5cd0", "#e080c4", "#ffb0a8"), "none")
            + stars(576, 520, 130, 2) + moon(528, 40) + faded(.16, cloud(70, 107, 160))
            + faded(.26, cloud(520, 306, 230)) + faded(.24, cloud(130, 353, 180)))


def canopy():
    """Boughs that hang behind a page's title; only the vines at the sides reach past the top of the page."""
    rng = random.Random(6)
    out = vine(12, 130, 100, LEAVES) + vine(564, 130, 90, LEAVES)
    out += box(0, -170, 576, 171 + CANOPY_EDGE, 0, DEEP_LEAVES[2], "none")
    out += "".join(broad_leaf(x, 116, rng.uniform(40, 50), 180 + rng.uniform(-28, 28), DEEP_LEAVES)
                   for x in range(0, 590, 19))
    out += "".join(clump(x + shift, y + rng.uniform(-12, 8), rng.uniform(58, 82), rng.uniform(38, 50),
                         DEEP_LEAVES, x + y)
                   for y, shift in zip(range(102, -170, -47), cycle((0, 44))) for x in range(-10, 600, 88))
    for x, turn in ((0, 130), (576, -130)):
        out += frond(x, 70, 96, turn, LEAVES) + clump(x, 20, 92, 66, LEAVES, x)
    blooms = ((30, 26), (70, 52), (16, 84), (548, 22), (510, 48), (562, 80), (150, -22), (300, -34),
              (430, -18), (70, -72), (226, -80), (500, -76))
    return out + "".join(at(x, y, bloom(PETALS[i % 3]), 1.15, x * 7) for i, (x, y) in enumerate(blooms))


def hedge():
    """It hides the foot of a page, behind the back button."""
    rng = random.Random(7)
    out = box(0, HEDGE_EDGE - 1, 576, 230, 0, DEEP_LEAVES[2], "none")
    out += "".join(broad_leaf(x, 98, rng.uniform(34, 44), rng.uniform(-28, 28), DEEP_LEAVES)
                   for x in range(0, 590, 19))
    out += "".join(clump(x + shift, y, 62, 36, DEEP_LEAVES, x + y)
                   for y, shift in zip(range(108, 290, 42), cycle((0, 44))) for x in range(-10, 600, 88))
    for x, turn in ((6, 26), (570, -26)):
        out += frond(x, 140, 84, turn, LEAVES) + clump(x, 160, 88, 46, LEAVES, x)
    blooms = ((26, 140), (66, 152), (190, 112), (552, 136), (512, 154), (392, 108), (170, 196), (420, 200))
    return (out + at(128, 154, toadstool(), 1.4) + at(452, 154, toadstool(), 1.1)
            + "".join(at(x, y, bloom(PETALS[i % 3]), 1.1, x * 7) for i, (x, y) in enumerate(blooms)))


picture_file("bg_start_top.jpg", 576, 1024, sky(), TOP_LEFT)
frame(SHEET, "bg_start.png", 576, 1024 - HAZE_TOP, at(0, -HAZE_TOP, valley()), TOP_LEFT, 1.5)
for name, drawing, top, height in (("top", canopy(), CANOPY_EDGE - CANOPY_BOX, CANOPY_BOX),
                                   ("bottom", hedge(), HEDGE_EDGE, HEDGE_BOX)):
    frame(SHEET, f"bg_start_{name}.png", 576, height + 2 * OVERHANG, at(0, OVERHANG - top, drawing), TOP_LEFT, 1.5,
          size=(576, height))
