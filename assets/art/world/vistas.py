"""The five lands as they are seen behind the field, from the top left of a picture 576 x 1280.

A vista hangs from the top of the window, and the pots cut it off near 500, 750 or 1000 as the window is short,
middling or tall. So its skyline lies above the first cut, and each stretch below has something of its own.
"""
import math
import random
from itertools import cycle

from art.kit import at, box, faded, glow, group, line, linear, oval, patch, polygon, radial, shape, trail
from art.sky import clouds, stars
from art.world import landmarks, plants, terrain
from art.world.strokes import blob, hazed, lobed, swell

WIDTH, HEIGHT = 576, 1280
ACROSS = range(-12, WIDTH + 13, 12)


def sky(horizon, *colours):
    stops = [(i / (len(colours) - 1) * horizon / HEIGHT, colour) for i, colour in enumerate(colours)]
    return box(0, 0, WIDTH, HEIGHT, 0, linear(*stops), "none")


def motes(count, top, bottom, colour, seed):
    rng = random.Random(seed)
    return "".join(glow(rng.uniform(20, 556), rng.uniform(top, bottom), rng.uniform(2.5, 6), colour)
                   for _ in range(count))


def mist(y, colour, depth=70):
    clear = colour[:7] + "00"
    return box(0, y - depth, WIDTH, 2 * depth, 0, linear(clear, colour, clear), "none")


def crest_at(x, y, roll):
    return y + swell(y, roll, 520)(x)


def hill(y, roll, rim, top, bottom):
    """Ground from a rolling crest near `y` down to the foot of the picture, dappled more broadly as it comes near."""
    rng = random.Random(y)
    crest = [(x, crest_at(x, y, roll)) for x in ACROSS]
    dapples = "".join(at(x, crest_at(x, y, roll) + depth, patch(blob(size, size * .14, x, .3), wash))
                      for x, wash in zip(range(0, WIDTH, 16), cycle((rim + "16", "#1a0b3314")))
                      for depth in [rng.uniform(18, 300)] for size in [rng.uniform(14, 34) + depth * .16])
    fill = linear(top, (170 / (HEIGHT - y), bottom), bottom)
    return (patch(polygon(crest + [(WIDTH + 12, HEIGHT), (-12, HEIGHT)]), fill) + dapples
            + line(trail(crest), rim + "b0", 2))


def strewn(drawings, count, top, bottom, scale, across=(0, WIDTH)):
    left, right = across
    rng = random.Random(top)
    return group(*((left + (right - left) * (i + rng.random()) / count, rng.uniform(top, bottom), rng.choice(drawings),
                    scale * rng.uniform(.75, 1.2)) for i in range(count)))


def stream(x, top, fill, bank):
    """It comes over a crest at (x, top) and widens as it winds towards the viewer."""
    reach = [(y, (y - top) / (HEIGHT - top)) for y in range(math.ceil(top), HEIGHT + 4, 4)]
    left, right = ([(x + math.sin(15 * near ** .7) * (22 + 110 * near) + side * (12 + 150 * near), y)
                    for y, near in reach]
                   for side in (-1, 1))
    glints = "".join(f"M{a + (b - a) * (.15 + y * 7 % 11 / 22):.0f} {y}h{(b - a) * .2:.0f}"
                     for (a, y), (b, _) in zip(left[3::5], right[3::5]))
    return shape(polygon(left + right[::-1]), fill, bank, 4) + line(glints, "#ffffff48", 2)


def meadow():
    trees = [plants.tree(plants.LIME), plants.tree(plants.MOSS, 5), plants.bush(plants.MOSS)]
    blooms = [plants.flower(c) for c in ("#ffffff", "#ffb0d4", "#d8b0ff")] + [plants.tuft("#58b45c")] * 3
    peaks = group(*((x, 530, terrain.peak(w, h, terrain.GRANITE, x)) for x, w, h in ((30, 280, 110), (570, 230, 90),
                                                                                  (180, 320, 150))))
    return (sky(530, "#171248", "#2a1e70", "#50309a", "#a4529f", "#f8a078") + faded(.7, stars(WIDTH, 380, 110, 1))
            + glow(392, 490, 250, "#ffd9a098") + oval(392, 492, 46, 46, linear("#fff0c0", "#ffb880"))
            + clouds("#d888c860", "#ffb09840", (110, 330, 200), (490, 390, 170), (300, 420, 110))
            + hazed("#8c5cb4", .68, peaks) + hill(516, 16, "#e898b0", "#7c58b0", "#5c4c9c")
            + hazed("#54489c", .8, strewn([plants.pine(plants.FIR)], 30, 556, 574, .42))
            + hill(570, 18, "#b488c0", "#4c5ca4", "#3c548c")
            + hazed("#484c98", .55, at(478, 622, landmarks.windmill(), .85) + strewn(trees, 7, 600, 622, .5, (0, 420)))
            + hill(640, 24, "#88a4b4", "#387890", "#28607c")
            + hazed("#30508c", .36, group(
                (206, 680, landmarks.cottage(), .7), (46, 690, trees[0], .9), (150, 676, trees[1], .7),
                (540, 716, trees[1], .9), (400, 706, landmarks.fence(7), .7), (384, 722, landmarks.sheep(), .6),
                (424, 726, landmarks.sheep(), .6)))
            + glow(216, 669, 16, "#ffd24ac0") + hill(750, 22, "#78c098", "#308c78", "#20646c")
            + stream(310, crest_at(310, 750, 22), linear("#c888c0", (.3, "#6868c0"), "#34449c"), "#1c5464")
            + hazed("#204c74", .42, strewn(blooms, 14, 790, 900, 1.1, (20, 200))
                    + strewn(blooms, 12, 785, 900, 1.1, (400, 560)) + group(
                (40, 900, trees[0], 1.9), (540, 940, plants.tree(plants.BLOSSOM, 3), 2.1),
                        (122, 912, landmarks.sheep(), 1.1),
                (70, 1010, trees[2], 1.8), (500, 1030, plants.reeds(), 1.6), (60, 960, landmarks.fence(7), 1.2)))
            + motes(22, 620, 1080, "#f4ff90e0", 1))


def _trunk(x, width, foot, colour, rim):
    half, lean = width / 2, (x * 7 % 5 - 2) * width * .2
    bough = f"M{x} {foot * .42}q{lean * 2} {-width} {lean * 4 + width} {-width * 3.5}"
    knee = foot - width * .7
    left = f"M{x - width * 1.15} {foot}C{x - half} {knee} {x - half * .8} {foot * .8} {x - half + lean} -10"
    right = f"h{width}C{x + half * .8} {foot * .8} {x + half} {knee} {x + width * 1.15} {foot}"
    furrows = "".join(f"M{x + half * side + lean * (1 - y / foot):.0f} {y}q3 30 0 70"
                      for y, side in zip(range(60, foot - 110, 75), (-.4, .3, 0, .5, -.2) * 3))
    return (line(bough, colour, width * .26) + patch(f"{left}{right}q{-width} {width * .3} {-width * 2.3} 0Z",
                                                     linear(rim, (.45, colour), colour, to=(1, 0)))
            + line(furrows, "#04141c40", width / 20))


def _canopy(y, colour, seed):
    rng = random.Random(seed)
    return "".join(at(x, y + abs(x - 288) * .3 + rng.uniform(-20, 20), patch(lobed(80, 62, x + seed, 14), colour))
                   for x in range(-20, 640, 82)) + box(0, 0, WIDTH, y + 30, 0, colour, "none")


def forest():
    def trunks(width, foot, colour, rim, *places):
        return "".join(_trunk(x, width, foot, colour, rim) for x in places)

    beams = "".join(patch(polygon([(x, 60), (x + w, 60), (x + 250 + 2 * w, 800), (x + 230, 800)]),
                          linear("#c8ffd000", "#c8ffd024", "#c8ffd000")) for x, w in ((20, 30), (100, 16), (150, 40)))
    undergrowth = [plants.fern(plants.FIR), plants.bush(plants.FIR), plants.fern(plants.MOSS)]
    lamp = glow(0, -16, 44, "#5cfff090") + plants.toadstool(plants.BLUE_CAP)
    return (sky(540, "#071c2c", "#0c3040", "#144c54", "#2c8070") + glow(310, 470, 260, "#a0f0b070")
            + trunks(13, 540, "#1c6062", "#287068", 62, 136, 203, 264, 362, 419, 486)
            + hill(520, 10, "#58a888", "#2c7c6c", "#1c5c58")
            + mist(520, "#88e0b850") + trunks(28, 620, "#124650", "#206860", 109, 222, 401, 473)
            + _canopy(130, "#0d3842", 1) + hill(618, 12, "#48a078", "#1f6c58", "#144c48")
            + hazed("#164c50", .6, strewn(undergrowth, 20, 622, 640, .9)) + beams
            + hazed("#124448", .3, at(410, 716, landmarks.toadstool_house(), .9)
                    + at(200, 700, landmarks.stone_circle(), .8))
            + glow(420, 700, 20, "#ffd24ac0") + hill(770, 16, "#3c9468", "#185c48", "#0e3c3c")
            + trunks(66, 810, "#0c2834", "#245450", 34, 548) + _canopy(20, "#08222e", 2)
            + hazed("#0c3038", .4, at(300, 950, terrain.pool(150, 54, terrain.WATER, 4) + group(
                (-60, 10, plants.lily(), 1.6), (50, -10, plants.lily(), 1.3), (130, 20, plants.reeds(), 1.6)))
                    + strewn(undergrowth, 12, 815, 850, 1.4) + strewn(undergrowth, 9, 1040, 1090, 2.2)
                    + at(70, 970, plants.stump(), 2.2))
            + faded(.85, group((84, 800, lamp, 1.1), (110, 808, lamp, .7), (500, 880, lamp, 1.5), (468, 888, lamp, .9)))
            + motes(34, 380, 1050, "#e8ff70e0", 2))


def canyon():
    def mesas(y, *places):
        return group(*((x, y, terrain.mesa(w, h)) for x, w, h in places))

    scrub = [plants.prickly_pear(), terrain.boulder(terrain.SANDSTONE), terrain.pebbles(terrain.SANDSTONE),
             plants.tuft("#b88838")]
    return (sky(530, "#22103c", "#451a54", "#7c2858", "#c04c50", "#f89c54") + faded(.7, stars(WIDTH, 260, 60, 3))
            + glow(270, 470, 270, "#ffc06098") + oval(270, 462, 78, 78, linear("#ffdc98d0", "#ff9858d0"))
            + clouds("#a03c68a0", "#f0805880", (150, 400, 220), (440, 340, 190), (360, 462, 150))
            + hazed("#a8445c", .7, mesas(530, (170, 130, 62), (400, 160, 84), (325, 44, 52)))
            + hill(522, 6, "#ffb070", "#c8685c", "#98445a")
            + hazed("#5c1c50", .56, mesas(590, (50, 230, 200), (530, 200, 230), (150, 60, 110)))
            + hill(596, 16, "#f09868", "#ac5454", "#7c3450")
            + hazed("#541c4c", .4, at(390, 690, terrain.arch(), 1.25) + at(200, 660, landmarks.pyramid(), .55)
                    + strewn([plants.cactus()], 2, 660, 690, .5, (40, 150)))
            + hill(716, 24, "#e8885c", "#9c4848", "#682c48")
            + hazed("#3c1440", .42, group((66, 790, plants.cactus(), 1.8), (520, 800, terrain.mesa(130, 120)))
                    + strewn(scrub, 6, 770, 840, .9, (110, 430)))
            + hill(880, 30, "#d87850", "#883c44", "#502040")
            + hazed("#441c44", .48, group((290, 965, landmarks.old_bones(), 1.3), (510, 1010, plants.cactus(), 2.4))
                    + strewn(scrub, 8, 1000, 1070, 1.6)))


def _aurora(y, colour, seed):
    wave, reach = swell(seed, 70, 480), swell(seed + 1, 46, 110)
    fill = linear(colour + "00", (.7, colour + "40"), (.92, colour + "68"), colour + "00")
    return "".join(box(x, y + wave(x) - x * .14 - 130 - reach(x), 3, 130 + reach(x), 0, fill, "none")
                   for x in range(0, WIDTH, 3))


def ice():
    def peaks(y, *places):
        return group(*((x, y, terrain.peak(w, h, terrain.GRANITE, x)) for x, w, h in places))

    fir = plants.pine(plants.SPRUCE, snowy=True)
    return (sky(560, "#0a1038", "#101c54", "#183478", "#2c64a0") + faded(.7, stars(WIDTH, 460, 150, 4))
            + _aurora(300, "#9c70ff", 9) + _aurora(390, "#40f0c0", 4)
            + hazed("#3460a8", .66, peaks(550, (70, 260, 130), (480, 300, 170), (270, 240, 110)))
            + hazed("#284c98", .48, peaks(630, (-10, 280, 190), (590, 260, 170), (190, 360, 235), (390, 240, 130)))
            + mist(630, "#88b8f070") + hill(626, 12, "#b4d8fc", "#6c98d8", "#4468b4")
            + hazed("#305098", .5, strewn([fir], 20, 640, 668, .5) + at(440, 700, landmarks.ice_palace(), .72))
            + glow(440, 690, 22, "#ffd24aa0") + hill(730, 22, "#c4e4ff", "#7ca4e0", "#4064b0")
            + hazed("#284890", .42, group((40, 800, fir, 1.8), (104, 786, fir, 1.1), (548, 820, fir, 1.6),
                                          (300, 860, terrain.pool(160, 44, terrain.FROZEN, 5)),
                                          (340, 862, landmarks.penguin(), 1.3), (368, 868, landmarks.penguin(), .9)))
            + hill(940, 24, "#c4e4ff", "#7098d8", "#3858a4")
            + hazed("#284890", .35, group((230, 985, landmarks.igloo(), 1.1),
                                          (500, 1010, terrain.crystals(terrain.GLACIER), 2.4),
                                          (400, 1040, terrain.drift(60))))
            + motes(70, 300, 1100, "#ffffffe0", 4))


def volcano():
    def cones(y, *places):
        return group(*((x, y, terrain.volcano(w, h)) for x, w, h in places))

    plume = "".join(at(330 - i * i * 4.5, 372 - 46 * i,
                       patch(lobed(34 + 19 * i, 24 + 9 * i, i, 11),
                             radial("#8c3444", "#381838", centre=(.6, 1), radius=.9)))
                    for i in range(6, -1, -1))
    rubble = [terrain.boulder(terrain.BASALT), terrain.fissure(1), terrain.fissure(4), terrain.pebbles(terrain.BASALT)]
    snag = plants.dead_tree(plants.CHARRED)
    return (sky(560, "#14081f", "#280e30", "#4c1438", "#a8342f") + faded(.6, plume) + glow(330, 410, 240, "#ff5a1f70")
            + clouds("#381430c0", "#a0383890", (70, 400, 200), (520, 350, 180))
            + hazed("#6c2038", .68, cones(560, (50, 280, 105), (560, 240, 120)) + at(140, 545, landmarks.keep(), .55))
            + hazed("#401430", .3, cones(620, (330, 480, 215))) + mist(630, "#ff5a1f48")
            + hill(636, 12, "#e0603c", "#4c2040", "#301634")
            + stream(335, crest_at(335, 636, 12), linear("#f89830", (.14, "#c84424"), "#7c1c28"), "#7a2430")
            + glow(320, 860, 280, "#ff5a1f38")
            + hazed("#281030", .35, group(
                (50, 740, terrain.mesa(130, 130, terrain.BASALT)), (150, 720, snag, .9), (50, 990, snag, 2.4),
                (540, 770, terrain.mesa(120, 170, terrain.BASALT)), (530, 960, terrain.crystals(terrain.EMBER), 2),
                (100, 770, terrain.crystals(terrain.AMETHYST), 1.1), (160, 820, rubble[1], 1.4),
                (500, 850, rubble[2], 1.6), (150, 880, rubble[0], 1.2), (460, 700, rubble[3])))
            + motes(50, 260, 1080, "#ffa040f0", 5))


VISTAS = (meadow(), forest(), canyon(), ice(), volcano())
