"""The five pots that catch the falling balls, the terrace behind them, and their lights and signs."""
import math
import random

from art.ball_shapes import MEDAL_TONES
from art.kit import (BRASS, INK, TONES, at, blurred, box, clipped, faded, line, linear, mix, oval, radial, shape,
                     sparkle, text)
from art.world.plants import flower
from assetkit import BOTTOM, TOP_LEFT, frame, picture_file, text_width

SHEET = "processingBatchNode"
WIDTH = 576

# left peg, right peg, colour, points
POTS = ((29, 139, "green", 200), (139, 239, "blue", 500), (239, 337, "purple", 1000), (337, 437, "red", 500),
        (437, 547, "yellow", 200))
# Measured down from the top of the hole board, which is 168.7 above the bottom of the window.
MOUTH_Y, PLAQUE_Y, SIGN_Y, BOARD_HEIGHT = 27, 60, 68.7, 110
MOUTH_DEPTH = 8
CELLAR = "#231238"


def each_pot(draw, y):
    return "".join(at((left + right) / 2, y, draw((right - left) / 2, colour, points))
                   for left, right, colour, points in POTS)


def lip(path, colour, cap="round"):
    light, body, _ = TONES[colour]
    strokes = line(path, INK, 10) + line(path, mix(light, body, .45), 6) + at(0, -1.2, line(path, "#ffffff90", 1.6))
    return strokes.replace('linecap="round"', f'linecap="{cap}"')


def half_rim(half, front):
    return f"M{5 - half} 0A{half - 5} {MOUTH_DEPTH} 0 0 {0 if front else 1} {half - 5} 0"


def pot_back(half, colour, _points):
    inside = linear(mix(TONES[colour][2], INK, .3), "#12081f")
    return oval(0, 1, half - 5, MOUTH_DEPTH + 2, inside) + lip(half_rim(half, False), colour)


def plaque(points, face, edge):
    size = min(24, 24 * 62 / text_width(str(points), 24))
    return (box(-38, -13, 76, 30, 12, "#1a0b3350", "none") + box(-38, -15, 76, 30, 12, BRASS, INK, 2)
            + box(-35, -12, 70, 24, 9.5, face, "none") + text(0, size * .33, points, size, edge=edge))


def pot_front(half, colour, points):
    light, body, shade = TONES[colour]
    neck = half - 8
    outline = (f"M{-neck} 3A{neck} {MOUTH_DEPTH - 2} 0 0 0 {neck} 3C{half + 3} 24 {half + 2} 58 {half - 14} 80"
               f"H{14 - half}C{-half - 2} 58 {-half - 3} 24 {-neck} 3Z")
    glaze = radial((0, mix(light, body, .3)), (.45, body), (1, shade), centre=(.36, .3), radius=.72)
    marks = (line(f"M{-half} 6Q0 24 {half} 6", shade + "80", 7)
             + line(f"M{-half} 53" + "l6 5l6-5" * 10, light + "a0", 2.2)
             + line(f"M{9 - half} 20Q{5 - half} 30 {6.5 - half} 42", "#ffffff90", 3))
    return (shape(outline, glaze, "none") + clipped(shape(outline, INK), marks) + shape(outline, "none", INK, 2.4)
            + lip(half_rim(half, True), colour, "butt")
            + at(0, PLAQUE_Y - MOUTH_Y, plaque(points, mix(shade, INK, .45), INK)))


def cover():
    """Opaque below the rims, so that a ball is out of sight by the time it is counted."""
    wall = box(0, MOUTH_Y + 4, WIDTH, 12, 0, linear(CELLAR + "00", CELLAR), "none")
    wall += box(0, MOUTH_Y + 15, WIDTH, BOARD_HEIGHT, 0, CELLAR, "none")
    post = (box(-6, 22, 32, 100, 5, linear("#6b3a18", "#c98545", "#84461c", to=(1, 0)), INK, 2.4)
            + line("M8 46V70M17 58V90", "#5a2f1760", 1.5) + box(-6, 18, 34, 14, 5, BRASS, INK, 2.4))
    return wall + post + at(WIDTH, 0, post, (-1, 1)) + each_pot(pot_front, MOUTH_Y)


def sign(times):
    """Lit plaques that lie exactly over those of the pots."""
    light, body, shade = MEDAL_TONES.get(times, TONES["gold"])

    def lit(_half, _colour, points):
        halo = blurred(2.5, box(-42, -19, 84, 38, 16, light, "none"))
        return (halo + plaque(points * times, linear(light, body), mix(shade, INK, .5))
                + sparkle(34, -14, 6) + sparkle(-36, 12, 4))

    return at(-WIDTH / 2, 0, each_pot(lit, PLAQUE_Y - SIGN_Y))


def light(half, height, phase):
    """Rays and sparks that shoot up from a pot's mouth and die away."""
    rng = random.Random(half)
    reach = height * min(1, .5 + 1.6 * phase) - 2
    beam = linear("#fff1b800", "#ffe27a90", "#ffffffe8")
    drawing = blurred(3, shape(f"M{12 - half} 0L{4 - half} {-reach * .8}H{half - 4}L{half - 12} 0Z", beam, "none"))
    for i in range(5):
        x, top = (i - 2) * half * .33, -reach * rng.uniform(.7, 1)
        drawing += shape(f"M{x - 3} 0L{x * 1.4 - 5} {top}H{x * 1.4 + 5}L{x + 3} 0Z", beam, "none")
    sparks = "".join(sparkle(rng.uniform(8 - half, half - 8), -12 - (height - 24) * rng.uniform(.3, 1) * phase ** .6,
                             rng.uniform(5, 10) * (1.1 - phase * .7), rng.choice(("#ffffff", "#ffe04a")))
                     for _ in range(9))
    return faded(min(1, 1.75 * (1 - phase)), drawing) + sparks


def berry_bush():
    lobes = ((-22, -8, 19), (26, -4, 16), (2, -18, 24))
    return ("".join(oval(x, y, r, r, "#14532f", "#14532f", 4) for x, y, r in lobes)
            + "".join(oval(x, y, r, r, radial("#7fdc55", "#23894a", centre=(.35, .2), radius=.8)) for x, y, r in lobes)
            + "".join(oval(x, y, 2.4, 2.4, "#ff6a78", "#8f0f2e", .8) for x, y in ((-6, -26), (12, -18), (27, -9))))


def stone_wall(rng):
    stones = "".join(box(x + 24 * row, -166 + 21 * row, 45, 19, 6,
                         mix("#5b4a80", CELLAR, rng.uniform(0, .3) + .25 * row), "none")
                     for row in range(3) for x in range(-48, WIDTH, 48))
    return box(0, -170, WIDTH, 70, 0, CELLAR, "none") + stones


def terrace():
    """The lawn on which the fox and the gun stand. (0, 0) is the bottom left of the window."""
    rng = random.Random(7)

    def brow(x):
        return -217 - 6 * math.cos(2 * math.pi * x / WIDTH) - 2 * math.sin(x / 37)

    blades = "".join(f"L{x} {brow(x):.1f}l{rng.uniform(0, 4):.1f} {-rng.uniform(2, 8):.1f}L{x + 6} {brow(x):.1f}"
                     for x in range(-8, WIDTH + 8, 11))
    fringe = "".join(f"q-10 {rng.uniform(7, 14):.1f}-20 0" for _ in range(30))
    outline = f"M-10-160{blades}L590-215V-160{fringe}Z"
    lawn = (at(0, 4, shape(outline, "#12081f70", "none"))
            + shape(outline, linear("#9be85f", "#52bf4c", "#2b9147"), "#14532f", 2))
    lawn += "".join(oval(rng.uniform(0, WIDTH), rng.uniform(-204, -172), rng.uniform(18, 40), 4, "#d2ff8a30")
                    for _ in range(14))
    tuft = line("M-4 0L-6-6M0 0V-9M4 0L6-6", "#23894a", 1.7)
    lawn += "".join(at(x + rng.uniform(-9, 9), rng.uniform(-202, -166), tuft) for x in range(20, WIDTH, 24))
    flowers = ((40, -180, "#ffffff"), (192, -176, "#ffc4e6"), (352, -198, "#ffffff"), (372, -178, "#ffc4e6"),
               (468, -192, "#cfe6ff"), (484, -175, "#ffffff"))
    return (stone_wall(rng) + at(12, -210, berry_bush()) + at(WIDTH - 10, -210, berry_bush(), (-1, 1)) + lawn
            + "".join(at(x, y + 9, flower(colour)) for x, y, colour in flowers))


frame(SHEET, "board_grass.png", WIDTH, 260, terrace(), origin=(0, 1), density=1.5)
frame(SHEET, "board_hole.png", WIDTH, BOARD_HEIGHT, each_pot(pot_back, MOUTH_Y), TOP_LEFT, 1.75)
frame(SHEET, "board_hole_above.png", WIDTH, BOARD_HEIGHT, cover(), TOP_LEFT, 1.75)
for name, multiplier in (("normal", 1), ("double", 2), ("fourtime", 4), ("eighttime", 8)):
    frame(SHEET, f"hole_score_{name}.png", WIDTH, 76, sign(multiplier), density=1.5)
# A hole lifts its light by a share of the picture's height: these heights put each on its pot's mouth.
for name, half_width, picture_height in (("large", 48, 136), ("middle", 44, 126), ("small", 45, 112)):
    for step in range(7):
        picture_file(f"AnimHole/hole_{name}_0{step}.png", 120, picture_height,
                     light(half_width, picture_height, (step + .5) / 7.2), BOTTOM)
