"""What folk and creatures have built or left along the way. Each stands on the origin."""
from art.kit import (CREAM, INK, SUN, TEAL, TONES, at, box, clipped, dashed, glow, line, linear, oval, patch, shape,
                     sparkle, stem, text)
from art.world.plants import BARK, MOSS, RED_CAP, crown, toadstool
from art.world.strokes import edge_of, shadow, solid
from art.world.terrain import BASALT, GLACIER, STONE, smoke
from assetkit import text_width

PLASTER = ("#fffdf4", "#ffeccc", "#d8ac94")
TILES = ("#ff9070", "#e8484c", "#a02448")
SLATE = ("#7cf0d8", TEAL, "#0a6078")
OCHRE = ("#fff0b0", "#f5c060", "#c07838")
SNOW = ("#ffffff", "#eef8ff", "#94b4e8")
RAMPART = ("#c0a4cc", "#846898", "#4a3464")


def window(x, y, size=5):
    return (glow(x, y, size * 3, "#ffd24a80") + oval(x, y, size, size * 1.15, SUN, INK, 1.6)
            + line(f"M{x - size} {y}h{2 * size}M{x} {y - size}v{2 * size}", BARK[2], 1))


def doorway(x, w, h, fill):
    return shape(f"M{x - w / 2} 1V{w / 2 - h}a{w / 2} {w / 2} 0 0 1 {w} 0V1Z", fill, INK, 1.8)


def _pennant(x, y, colour):
    return at(x, y, line("M0 0V-17", INK, 1.6) + shape("M0-17Q8-18 16-12Q8-12 0-8Z", colour, INK, 1.3))


def cottage(roof=TILES):
    tiles = "".join(f"M{-38 + 5 * row} {-43 - 10 * row}" + "q5 6 10 0" * (8 - row) for row in range(3))
    return (shadow(50) + solid("M-36 0V-40H36V0Q0 5-36 0Z", PLASTER) + line("M-28 0V-36M28 0V-36", BARK[1], 3)
            + solid("M16-60V-84H28V-60Z", STONE)
            + solid("M-47-33Q-36-48-28-73Q0-77 28-73Q36-48 47-33Q0-27-47-33Z", roof)
            + line(tiles, roof[2], 1.3) + doorway(-9, 18, 26, TEAL) + oval(-4, -10, 1.5, 1.5, SUN) + window(14, -16, 6)
            + at(22, -92, smoke("#ffffff")))


def windmill():
    sail = (box(2, -56, 15, 42, 1, CREAM, BARK[2], 1.5) + line("M2-45h15M2-35h15M2-25h15M9-56v42", BARK[0], 1)
            + stem("M0 0V-58", BARK[1], 2, BARK[2]))
    return (shadow(40) + solid("M-28 0L-18-68H18L28 0Q0 8-28 0Z", PLASTER) + line("M-23-30Q0-24 23-30", BARK[1], 3)
            + solid("M-24-65Q-16-88 0-96Q16-88 24-65Q0-58-24-65Z", TILES) + at(0, 3, doorway(0, 15, 23, BARK[1]))
            + window(0, -42, 4) + at(0, -72, "".join(at(0, 0, sail, .92, 32 + 90 * i) for i in range(4))
                                     + oval(0, 0, 5, 5, SUN, INK, 1.6)))


def wheat_field():
    outline = "M-62-22L50-28Q58-28 60-20L70 16Q71 24 62 24L-60 28Q-70 28-69 19Z"
    ears = "".join(f"M{x + row * 2} {row * 11 - 13 - x / 22:.0f}l-2-8m2 8l3-8"
                   for row in range(4) for x in range(-58, 56, 8))
    return (at(0, 4, patch(outline, BARK[1])) + solid(outline, ("#ffe880", "#f8c440", "#d8902a"), 1.5)
            + line(ears, "#b8741c", 1.5) + at(-1, -2, line(ears, "#fff6b0", 1.2)))


def fence(posts):
    half = (posts - 1) * 8
    return (stem(f"M{-half} -6H{half}M{-half} -13H{half}", "#f0c88c", 1.2, BARK[2])
            + "".join(shape(f"M{x - 2.5} 0V-17l2.5-3 2.5 3V0Z", CREAM, BARK[2], 1.3)
                      for x in range(-half, half + 1, 16)))


def balloon():
    envelope = "M-9-42C-52-74-30-118 0-118S52-74 9-42Z"
    gores = "M-9-42C-34-76-22-118 0-118C-9-112-12-76-3-42ZM9-42C34-76 22-118 0-118C9-112 12-76 3-42Z"
    return (shadow(20) + line("M-9-42L-7-27M9-42L7-27M8-17Q16 0 30 0", BARK[2], 1.4) + solid(envelope, TILES)
            + patch(gores, linear(CREAM, "#ffd98c")) + line(envelope, edge_of(TILES), 2)
            + solid("M-10-28H10L8-14H-8Z", BARK, 1.6) + line("M-9-23H9M-8-18H8", BARK[0], 1))


def beehive():
    bees = "".join(oval(x, y, 2.6, 1.8, "#ffc81f", INK, 1) + oval(x, y - 2.6, 1.4, 1.6, "#ffffff")
                   for x, y in ((-17, -28), (15, -34)))
    return (shadow(15) + stem("M-9 0V-6H9V0", BARK[1], 2, BARK[2]) + solid("M-13-7C-16-38 16-38 13-7Z", OCHRE, 1.6)
            + line("M-13-14Q0-11 13-14M-11-21Q0-18 11-21M-7-27Q0-25 7-27", OCHRE[2], 1.2) + oval(0, -11, 3, 3, INK)
            + bees)


def sheep():
    return (shadow(15) + line("M-7 0V-7M6 0V-7", INK, 3)
            + at(0, -13, crown(12, 8, ("#ffffff", "#fffaf0", "#cfc0dc"), 5), 1)
            + oval(-13, -15, 5.5, 6.5, "#4a3a5c", INK, 1) + oval(-8, -20, 3.5, 1.8, "#4a3a5c")
            + oval(-15, -16, 1.3, 1.5, "#ffffff"))


def duck():
    return (oval(0, 0, 13, 3.5, "none", "#ffffffb0", 1.3)
            + solid("M-8 0Q-12-5-7-8Q-11-17-4-17Q2-16-1-8Q6-7 11-10Q11 2-8 0Z", TONES["yellow"], 1.3)
            + patch("M-9-14L-14-12-8-10Z", "#ff7a2a") + oval(-5.5, -13.5, 1, 1, INK))


def sailboat():
    return (oval(0, 0, 38, 6, "none", "#ffffff90", 2) + line("M0-10V-66", BARK[2], 3) + _pennant(0, -62, TILES[1])
            + solid("M3-62Q30-42 28-17H3Z", PLASTER) + solid("M-3-54Q-10-32-26-17H-3Z", SLATE)
            + solid("M-33-13H33Q28 2 18 2H-20Q-30 0-33-13Z", BARK))


def whale():
    return (oval(6, 0, 62, 8, "none", "#ffffff90", 2)
            + solid("M-44 0C-50-46 14-46 26-12Q40-8 42-22Q32-26 32-36Q42-34 46-28Q52-36 62-34Q60-24 52-21Q52 0 36 1Z",
                    ("#b4b8ff", "#6a70e0", "#3a3ca0")) + oval(-24, -16, 2.6, 3, INK)
            + line("M-42-8Q-32-2-20-7", INK, 1.8)
            + line("M-14-38Q-14-56-26-52M-13-38Q-11-60 0-53", "#e8fbff", 3))


def signpost(words):
    half = text_width(words, 17) / 2 + 10
    return (shadow(16) + solid("M-4 1V-48H4V1Z", BARK)
            + solid(f"M{-half} -44H{half}l-3 9 3 6-1 12H{-half}l2-13Z", ("#f0b870", "#c8843c", "#93562c"))
            + text(0, -25, words, 17, CREAM, BARK[2]))


def great_tree():
    """An oak with a home in its trunk."""
    lanterns = "".join(line(f"M{x} -72v{drop}", INK, 1.2) + window(x, drop - 68, 3.5)
                       for x, drop in ((-50, 22), (54, 16)))
    return (shadow(66) + solid("M-48 2Q-22-8-24-48L-46-80H46L24-48Q22-8 50 2Q32 8 20 2Q0 10-20 2Q-32 8-48 2Z", BARK)
            + line("M-17-10Q-14-34-19-56M18-8Q13-30 17-54", BARK[2], 1.5) + at(0, 3, doorway(0, 20, 30, SUN))
            + window(0, -44) + lanterns
            + "".join(at(x, y, crown(rx, rx * .68, MOSS, rx))
                      for x, y, rx in ((0, -116, 46), (-44, -92, 37), (45, -90, 36), (0, -84, 30))))


def toadstool_house(tones=RED_CAP):
    spots = "".join(oval(x, y, r, r * .7, CREAM)
                    for x, y, r in ((-22, -50, 7), (-3, -66, 8), (20, -53, 6), (1, -47, 4)))
    return (shadow(34) + solid("M-21 0Q-25-20-16-42H16Q25-20 21 0Q0 7-21 0Z", PLASTER)
            + solid("M-42-40C-38-88 38-88 42-40Q0-24-42-40Z", tones) + spots + at(0, 2, doorway(-6, 14, 22, BARK[1]))
            + window(11, -18, 4) + at(30, 4, toadstool(tones), .7))


def stone_circle():
    menhir = (shadow(13) + solid("M-10 1L-9-28-2-35 8-31 11 1Q0 5-10 1Z", STONE)
              + line("M-3-24L3-19-3-14 3-9", "#5cfff0", 2) + patch("M-9 0Q-6-9 0-3Q6-7 10 0Q0 4-9 0Z", MOSS[1]))
    places = ((-20, -20), (22, -20), (-52, -4), (54, -4), (-32, 20), (34, 20))
    return (glow(0, 0, 80, "#5cfff0b0", .5) + dashed("7 6", oval(0, 0, 30, 12, "none", "#c8fff8", 2))
            + "".join(at(x, y, menhir, 1 + y / 130) for x, y in places) + glow(0, -22, 24, "#c8fff8e0")
            + sparkle(0, -22, 11))


def camp():
    fire = (glow(0, -6, 40, "#ffb040b0") + stem("M-10 2L10-3M-10-3L10 2", BARK[1], 3)
            + shape("M0-2C-12-4-8-14-4-17Q-3-13 0-26C10-14 12-4 0-2Z", SUN, "#e8431c", 1.5))
    return (at(-16, 0, shadow(40) + solid("M-8-46L22-50 44-6 22 2Z", TONES["gold"]) + solid("M-36 0L-8-46 22 2Z", OCHRE)
               + patch("M-17 0L-8-30 3 1Z", BARK[2]) + _pennant(-8, -46, TEAL)) + at(48, 12, fire))


def pyramid():
    outline = "M-74-4L0-100 74-10 22 10Z"
    courses = "".join(f"M-80 {y - 14}L{22 + y * .2:.0f} {y + 10}L80 {y - 14}" for y in range(-84, 0, 13))
    return (shadow(78) + solid(outline, OCHRE)
            + clipped(patch(outline, INK),
                      patch("M0-100L22 10H80V-100Z", "#a0443880") + line(courses, "#a0603080", 1.3))
            + solid("M0-100L-14-82 4-79 14-83Z", TONES["gold"], 1.5)
            + shape("M-30 2L-28-22-12-20-10 5Z", INK, OCHRE[2], 3)
            + sparkle(-3, -96, 9))


def old_bones():
    ribs = "".join(f"M{x} 0q-12 {-h * .7:.0f} 6 {-h}" for x, h in ((-4, 30), (10, 36), (24, 32), (37, 24), (48, 15)))
    return (shadow(52) + stem("M-22-18Q14-52 60-6", CREAM, 4, BARK[2]) + stem(ribs, CREAM, 3.5, BARK[2])
            + solid("M-26-24L-14-42-17-22Z", PLASTER, 1.5)
            + solid("M-62-2Q-64-14-48-15Q-40-32-22-26Q-12-18-18 0L-34 2-38-3-43 2-48-3-53 2Z", PLASTER)
            + oval(-33, -16, 5, 5.5, BARK[2]) + oval(-56, -9, 1.6, 1.3, BARK[2]))


def igloo():
    blocks = "M-37-14Q0-4 37-14M-29-29Q0-21 29-29M-8-41L-11-25M12-40L15-25M-22-27L-25-11M2-25V-9M26-27L29-12M16-10V4"
    return (shadow(46) + solid("M-40 0C-42-58 42-58 40 0Q0 10-40 0Z", SNOW) + line(blocks, SNOW[2], 1.4)
            + solid("M-34 7C-36-28 2-28 0 9Z", SNOW) + at(0, 7, doorway(-17, 17, 19, SUN))
            + glow(-17, 8, 26, "#ffd24a70", .5))


def snowman():
    return (shadow(18) + line("M-10-22L-24-32M10-22L24-30", BARK[1], 2) + solid("M0 2A15 14 0 1 1 .1 2Z", SNOW)
            + solid("M0-22A10 10 0 1 1 .1-22Z", SNOW) + stem("M-8-23Q0-19 8-23L10-13", TILES[1], 2.5)
            + line("M-4-34v.1M3-34v.1M0-14v.1M0-8v.1", INK, 2.6) + patch("M0-32L-10-29 0-28Z", "#ff7a2a")
            + shape("M-10-40H10M-6-40V-51H6V-40Z", "#4a3a5c", INK, 2))


def penguin():
    return (shadow(10) + line("M-6 0h3M3 0h3", "#ff9a2a", 3)
            + shape("M-8-2Q-9-8-13-7L-8-17C-8-29 8-29 8-17L13-7Q9-8 8-2Q0 1-8-2Z", "#34346a", INK, 1.3)
            + oval(0, -9, 5.5, 7.5, "#ffffff") + oval(0, -19, 5.5, 3.8, "#ffffff")
            + line("M-2.6-20v.1M2.6-20v.1", INK, 2)
            + patch("M-2.5-18H2.5L0-14Z", "#ff9a2a"))


def _tower(x, w, h, walls, roof, flag):
    r = w / 2
    courses = "".join(f"M{i % 2 * r * .8 - r * .7:.1f} {y}h{r * .6:.1f}" for i, y in enumerate(range(-8, 22 - h, -9)))
    return at(x, 0, solid(f"M{-r} 0V{-h}H{r}V0Q0 5 {-r} 0Z", walls) + line(courses, walls[2] + "90", 1.3)
              + _pennant(0, -h - w * 1.15, flag) + window(0, 14 - h, 3.6)
              + solid(f"M{-r - 5} {-h}Q{-r * .3} {-h - w * .5} 0 {-h - w * 1.25}Q{r * .3} {-h - w * .5} {r + 5} {-h}"
                      f"Q0 {6 - h} {-r - 5} {-h}Z", roof))


def castle(walls, roof, flag):
    """About 140 wide and 140 high."""
    wall = "M-54 0V-44" + "h7v6h6v-6" * 8 + "h4V0Q0 6-54 0Z"
    return (shadow(78) + at(0, -8, _tower(-27, 20, 62, walls, roof, flag) + _tower(27, 20, 62, walls, roof, flag)
                            + _tower(0, 30, 76, walls, roof, flag))
            + solid(wall, walls) + _tower(-56, 24, 48, walls, roof, flag) + _tower(56, 24, 48, walls, roof, flag)
            + glow(0, -8, 40, "#ffd24a90") + at(0, 2, doorway(0, 28, 34, SUN))
            + line("M-7 2V-29M0 2V-31M7 2V-29M-13-18H13M-13-8H13", edge_of(walls), 1.5))


def ice_palace():
    return castle(("#ffffff", *GLACIER[1:]), ("#e8d8ff", "#9c88f0", "#5448b8"), "#ff8ac0")


def keep():
    return castle(RAMPART, TILES, "#ffc81f")


def nest():
    egg = "M0 0C-15 0-12-28 0-28S15 0 0 0Z"
    eggs = "".join(at(x, y, solid(egg, TONES[colour], 1.6) + line("M-4-18v.1M4-12v.1M-3-8v.1", "#ffffffb0", 3.4), 1,
                      turn)
                   for x, y, colour, turn in ((0, -12, "purple", 0), (-14, -6, "green", -14), (15, -6, "yellow", 16)))
    return (glow(0, -14, 56, "#ffb04070") + oval(0, -12, 33, 10, BASALT[2], INK) + eggs
            + solid("M-35-13Q0 0 35-13Q32 8 0 8T-35-13Z", BARK)
            + line("M-38-8Q-14 3 8-2M-20 3Q10 7 38-9M2-5Q20-4 30-10", "#f0c88c", 1.5))


def hoard():
    coins = "".join(oval(x, y, 4.5, 2.8, SUN, "#b85c00", 1) for x, y in ((-26, 4), (-18, 8), (24, 6), (31, 2), (6, 9)))
    return (glow(0, -14, 48, "#ffd24a80") + solid("M-21-18L-18-40Q0-46 18-40L21-18Z", BARK)
            + solid("M-20-17Q0-40 20-17Z", TONES["gold"], 1.3) + solid("M-22-18H22L20 2H-20Z", BARK)
            + line("M-13-17V1M13-17V1", "#ffc81f", 3.5) + oval(0, -11, 3.5, 4, SUN, INK, 1.2) + coins
            + sparkle(8, -28, 7))
