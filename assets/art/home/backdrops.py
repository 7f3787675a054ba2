"""The pictures behind the home menu and the pages that it leads to."""
import random

from art.home.plants import DEEP_LEAVES, LEAVES, clump, flower, frond, leaf, toadstool, vine
from art.home.sky import cloud, moon, stars
from art.home.valley import HAZE_TOP, valley
from art.kit import at, box, linear
from assetkit import TOP_LEFT, frame, picture_file

SHEET = "sprite_sheet_start_menu"
PETALS = ("#ffffff", "#ffc4dc", "#ffe45c")


def sky():
    return (box(0, 0, 576, 1024, 0, linear("#221a70", "#4a3ab4", "#9a5cd0", "#e080c4", "#ffb0a8"), "none")
            + stars(576, 520, 130, 2) + moon(528, 40) + cloud(70, 96, .7, .16) + cloud(520, 290, 1, .26)
            + cloud(130, 340, .8, .24))


def canopy():
    """Boughs that hang behind a page's title; only the vines at the sides reach past the top of the page."""
    rng = random.Random(6)
    out = vine(16, 130, 110, LEAVES) + vine(560, 130, 100, LEAVES) + box(0, 0, 576, 120, 0, DEEP_LEAVES[2], "none")
    out += "".join(leaf(x, 116, rng.uniform(42, 56), 180 + rng.uniform(-28, 28), DEEP_LEAVES)
                   for x in range(0, 590, 19))
    out += "".join(clump(x + shift, y + rng.uniform(-12, 8), rng.uniform(58, 82), rng.uniform(38, 50),
                         DEEP_LEAVES, x + y) for y, shift in ((102, 0), (56, 44), (8, 0)) for x in range(-10, 600, 88))
    for x, turn in ((0, 130), (576, -130)):
        out += frond(x, 70, 96, turn, LEAVES) + clump(x, 20, 92, 66, LEAVES, x)
    blooms = ((30, 26), (70, 52), (16, 84), (548, 22), (510, 48), (562, 80))
    return out + "".join(flower(x, y, 1.15, PETALS[i % 3]) for i, (x, y) in enumerate(blooms))


def hedge():
    """It hides the foot of a page, behind the back button."""
    rng = random.Random(7)
    out = "".join(leaf(x, 84, rng.uniform(36, 50), rng.uniform(-28, 28), DEEP_LEAVES) for x in range(0, 590, 19))
    out += box(0, 76, 576, 74, 0, DEEP_LEAVES[2], "none")
    out += "".join(clump(x + shift, y, 62, 36, DEEP_LEAVES, x + y)
                   for y, shift in ((96, 0), (140, 44)) for x in range(-10, 600, 88))
    for x, turn in ((6, 26), (570, -26)):
        out += frond(x, 116, 92, turn, LEAVES) + clump(x, 140, 88, 46, LEAVES, x)
    blooms = ((26, 124), (66, 134), (190, 106), (552, 120), (512, 136), (392, 102))
    return (out + toadstool(122, 148, 1.2) + toadstool(456, 148, 1)
            + "".join(flower(x, y, 1.1, PETALS[i % 3]) for i, (x, y) in enumerate(blooms)))


picture_file("bg_start_top.jpg", 576, 1024, sky(), TOP_LEFT)
frame(SHEET, "bg_start.png", 576, 1024 - HAZE_TOP, at(0, -HAZE_TOP, valley()), TOP_LEFT, 1.5)
frame(SHEET, "bg_start_top.png", 576, 264, canopy(), TOP_LEFT, 1.5)
frame(SHEET, "bg_start_bottom.png", 576, 150, hedge(), TOP_LEFT, 1.5)
