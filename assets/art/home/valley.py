"""The valley of the home menu, drawn on a 576 x 1024 screen whose foot is the window's."""
import random

from art.ball_shapes import ball
from art.home.plants import DEEP_LEAVES, LEAVES, clump, far_pine, frond, vine
from art.kit import at, box, clipped, faded, line, linear, mix, oval, patch, polygon, radial, shape
from art.sky import cloud
from art.world import terrain
from art.world.plants import BLOSSOM, bloom, lily, toadstool, tuft
from art.world.strokes import hazed

HAZE_TOP = 164
FALL_LEFT, FALL_RIGHT, FALL_TOP, FALL_FOOT = 414, 490, 506, 792
FOX_FEET = (160, 898)


def sunset():
    """Clear at the top, so that it melts into the sky behind at any window height."""
    haze = linear((0, "#e070c000"), (.2, "#e070c03a"), (.5, "#ff8fb0cc"), (.72, "#ffbc94"), (1, "#ffe9a8"))
    rays = "".join(at(252, 596, patch("M0 0L-30-420H30Z", linear("#fff6c800", "#fff6c855")), turn=turn)
                   for turn in range(-77, 80, 22))
    return (box(0, HAZE_TOP, 576, 480, 0, haze, "none") + box(0, 640, 576, 384, 0, "#ffe9a8", "none") + rays
            + oval(252, 596, 240, 220, radial("#fffbe0", "#fff0b088", "#ffe09a00")) + oval(252, 596, 46, 46, "#fffdf0")
            + faded(.8, cloud(486, 407, 210)) + faded(.6, cloud(190, 450, 140)) + faded(.55, cloud(20, 363, 180)))


def distance():
    rng = random.Random(3)
    out = (hazed("#f5b0b8", .72, at(326, 636, terrain.volcano(120, 60)))
           + hazed("#e8b0d8", .55, at(160, 654, terrain.peak(170, 106, terrain.GRANITE, 2)))
           + hazed("#d8a0dc", .4, at(76, 670, terrain.peak(270, 170, terrain.GRANITE, 5))))
    out += patch("M0 626Q90 596 190 626T400 618L576 600V800H0Z", linear("#b894d4", "#e8b8c8", "#e8b8c8"))
    for base, size, colour in ((664, .5, "#8c8cc8"), (700, .7, "#5c86b4"), (742, .9, "#357c92")):
        out += box(0, base - 4, 576, 120, 0, colour, "none")
        out += "".join(far_pine(x + rng.uniform(-5, 5), base + rng.uniform(-6, 6),
                            size * rng.uniform(.7, 1.1) * (.65 + abs(x - 275) / 380), colour)
                       for x in range(0, 420, int(26 * size)))
        out += box(0, base - 20, 576, 70, 0, linear("#ffd9c000", "#ffd9c055"), "none")
    return out


def lake():
    rng = random.Random(8)
    water = box(0, 768, 576, 256, 0, linear("#a8f0f0", "#3cc0dc", "#2478c4", "#1f55a8"), "none")
    glints = "".join(faded(rng.uniform(.25, .6), line(f"M{rng.uniform(220, 560):.0f} {y}h{rng.uniform(14, 50):.0f}",
                                                     "#ffffff", 2.2)) for y in range(790, 950, 7))
    shore = "".join(clump(x, 760, 42, 20, DEEP_LEAVES, x) for x in range(0, 380, 56))
    return water + oval(280, 810, 60, 36, radial("#fff6c8aa", "#fff6c800")) + glints + shore


def block(x, y, w, h, warmth=1):
    """A block of the cliff, with its top left at (x, y)."""
    light, body, shade = (mix("#4a3a86", colour, warmth) for colour in ("#f5bca0", "#b87c94", "#6c4c8c"))
    corners = [(.1, .04), (.62, 0), (.96, .1), (1, .7), (.9, 1), (.14, 1), (0, .8), (0, .2)]
    facet = [(.1, .04), (.62, 0), (.9, .09), (.56, .18), (.2, .2), (.12, .62), (0, .76), (0, .2)]

    def placed(points):
        return polygon((x + u * w, y + v * h) for u, v in points)

    return (shape(placed(corners), linear(body, shade, to=(.6, 1)), "#4a3478", 2)
            + faded(.75, patch(placed(facet), light))
            + faded(.4, line(f"M{x + w * .62:.0f} {y + h * .34:.0f}l-4 {h * .2:.0f} 6 {h * .18:.0f}", "#3a2868", 1.6)))


def cliff():
    rng = random.Random(5)
    out = far_pine(520, 496, 1.5, "#2a6f7c") + far_pine(560, 500, 1.9, "#23607a") + far_pine(398, 502, .95, "#357c92")
    out += patch("M384 510H576V790H350Z", "#3f2f74")
    for row, y in reversed(list(enumerate(range(504, 760, 56)))):
        for x in (368 - row * 9, 402 - row * 4, 528, 482 + row % 2 * 8):
            out += block(x + rng.uniform(-4, 4), y + rng.uniform(-6, 6), rng.uniform(52, 64), 70, 1 - row * .07)
    return out


def falls():
    left, right, top, foot = FALL_LEFT, FALL_RIGHT, FALL_TOP, FALL_FOOT
    sheet = patch(f"M{left + 6} {top - 8}H{right - 4}Q{right + 2} {top + 10} {right + 6} {foot}H{left - 8}"
                  f"Q{left - 4} {top + 10} {left + 6} {top - 8}Z", linear("#d8fcff", "#62d0f5", "#4ab4f0", "#c8f6ff"))
    bands = "".join(box(left + dx, top, w, foot - top, w / 2, colour, "none") for dx, w, colour in (
        (-6, 9, "#ffffff77"), (14, 7, "#ffffff44"), (30, 12, "#1f7fe033"), (50, 5, "#ffffff55"), (68, 16, "#1f66d044")))
    lip = "".join(oval(left + 8 + i * 12.5, top - 3 + i % 2 * 3, 9, 7, "#f4feff") for i in range(6))
    banks = (clump(388, 506, 34, 18, LEAVES, 1) + clump(548, 500, 46, 24, LEAVES, 3)
             + clump(508, 506, 26, 17, LEAVES, 2) + clump(362, 672, 26, 14, LEAVES, 4)
             + clump(556, 634, 34, 18, LEAVES, 6))
    vines = vine(384, 512, 66, LEAVES) + vine(520, 512, 100, LEAVES) + vine(560, 640, 56, LEAVES)
    rocks = (clump(330, 766, 30, 20, LEAVES, 7) + block(336, 770, 52, 34) + block(516, 764, 66, 44)
             + block(374, 784, 34, 22) + block(494, 782, 34, 24))
    wash = line("M330 805Q360 810 404 807M512 809Q546 813 576 809", "#ffffffaa", 3)
    mist = oval((left + right) / 2, foot - 6, 110, 52, radial("#ffffff", "#ffffff88", "#ffffff00"))
    return sheet + clipped(sheet, bands) + lip + vines + banks + wash + rocks + mist


def blossom_tree():
    trunk = ("M-10 860Q22 820 18 740Q12 660-10 610V520Q16 560 28 604Q50 570 62 520L78 526Q68 590 44 650Q52 700 52 760"
             "Q54 830 84 858Z")
    bark = line("M34 820Q38 760 30 700M20 650Q16 620 6 596M44 610Q56 584 62 560", "#4a2848", 2)
    boughs = ((-4, 540, 62, 42), (96, 520, 56, 34), (46, 486, 76, 48), (-14, 452, 66, 48))
    return (shape(trunk, linear("#b8785c", "#6c3c50", to=(1, 0)), "#4a2848", 2) + faded(.5, bark)
            + "".join(clump(*bough, BLOSSOM, seed) for seed, bough in enumerate(boughs)))


def meadow():
    rng = random.Random(11)
    edge = "M0 822Q110 800 220 836Q300 862 330 916Q420 950 576 930"
    out = at(20, -5, line(edge, "#ffffff77", 7)) + at(13, -3, shape(edge + "V1024H0Z", "#ffe2a8", "#e8b078", 2))
    out += shape(edge + "V1024H0Z", linear("#b4ec62", "#5cc44a", "#1f8a54"), "#2f9e4a", 2)
    out += oval(170, 886, 140, 44, radial("#f4ff9a88", "#f4ff9a00")) + clump(14, 832, 56, 32, LEAVES, 9)
    for _ in range(46):
        x = rng.uniform(0, 576)
        y = rng.uniform(858 if x < 250 else 952, 1010)
        out += at(x, y, tuft(rng.choice(("#2f9e4a", "#a4e860"))), rng.uniform(.6, 1.1))
    for x, y, colour in ((34, 884, "#ffffff"), (62, 912, "#ffc4dc"), (206, 944, "#ffffff"), (150, 958, "#ffe45c"),
                         (336, 962, "#ffc4dc"), (410, 968, "#ffffff"), (270, 968, "#d9b8ff"), (236, 858, "#ffffff")):
        out += at(x, y, bloom(colour), .8, x * 7)
    return out + at(352, 944, toadstool(), 1.1) + at(374, 950, toadstool(), 0.8)


def spare_balls():
    pile = (("blue", 262, 884), ("yellow", 246, 906), ("red", 284, 912))
    return oval(268, 926, 44, 9, "#14603c55") + "".join(at(x, y, ball(colour), .76) for colour, x, y in pile)


def foreground():
    fronds = ((-4, 990, 110, 34), (580, 980, 120, -34), (150, 1040, 72, 10), (440, 1042, 76, -12))
    return ("".join(clump(x, 1030, 70, 34, DEEP_LEAVES, x) for x in range(20, 600, 90))
            + "".join(frond(*place, DEEP_LEAVES) for place in fronds))


def valley():
    return (sunset() + distance() + lake() + cliff() + falls() + at(384, 890, lily(), 2.5) + at(338, 846, lily(), 1.75)
            + blossom_tree() + meadow() + spare_balls() + foreground())
