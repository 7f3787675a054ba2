"""Whatever grows. Each stands on the origin."""
import random

from art.kit import CREAM, INK, around, at, clipped, disc, line, linear, mix, oval, patch, shape, stem
from art.world.strokes import edge_of, lobed, shadow, solid

# light, body, shade
LIME = ("#c4f06a", "#62c440", "#27853f")
BLOSSOM = ("#ffe0ee", "#ff9cc4", "#d05a9c")
AMBER = ("#ffe680", "#ffab38", "#d4622a")
FIR = ("#5fd08a", "#1f9166", "#0e5450")
MOSS = ("#8ad860", "#359c4c", "#145f44")
SPRUCE = ("#6cc0c8", "#2f84a4", "#1d4c84")
BARK = ("#c88a52", "#93562c", "#5c2f20")
CACTUS = ("#a4e474", "#46ad58", "#1f7048")
CHARRED = ("#6c5470", "#43304e", "#261832")
RED_CAP = ("#ff9d8a", "#f0404a", "#a01840")
BLUE_CAP = ("#c8fbff", "#4fd0f0", "#3a62d0")


def crown(rx, ry, tones, seed):
    """A mass of leaves about the origin."""
    light, body, shade = tones
    rng = random.Random(seed)
    outline = lobed(rx, ry, seed, 9 + int(rx / 16))
    leaves = "".join(f"M{rng.uniform(-.7, .5) * rx:.1f} {rng.uniform(-.2, .6) * ry:.1f}q3 4 7 0"
                     for _ in range(int(rx / 5)))
    lit = (at(-rx * .12, -ry * .22, patch(lobed(rx * .92, ry * .82, seed + 1, 11), body))
           + at(-rx * .3, -ry * .48, patch(lobed(rx * .52, ry * .4, seed + 2, 8), linear(light, light + "60"))))
    return (patch(outline, shade) + clipped(patch(outline, INK), lit) + line(leaves, shade, 1.5)
            + line(outline, edge_of(tones), 2))


def tree(tones, seed=1, fruit=None):
    fruits = "".join(oval(x, y, 3.2, 3.2, fruit, edge_of(tones), 1)
                     for x, y in ((-15, -38), (4, -55), (15, -40), (-1, -33))) if fruit else ""
    return (shadow(27) + solid("M-10 1Q-4-8-5-30H5Q4-8 10 1Q0 5-10 1Z", BARK)
            + at(0, -46, crown(27, 23, tones, seed)) + fruits)


def bush(tones, seed=1):
    return shadow(20) + at(9, -7, crown(11, 7, tones, seed + 3)) + at(-4, -10, crown(14, 10, tones, seed))


def pine(tones, snowy=False):
    tier = "M0-34Q10-12 26 0Q19 5 12 2Q6 8 0 4Q-6 8-12 2Q-19 5-26 0Q-10-12 0-34Z"
    snow = "M0-34Q8-16 20-5Q14-1 9-6Q4 1-2-5Q-8 1-12-5Q-17-1-21-4Q-8-16 0-34Z"
    bough = solid(tier, tones) + (patch(snow, linear("#ffffff", "#ffffff", "#b4d4f4", to=(1, 0))) if snowy else
                                  line("M-8-12L-14-3M-1-10L-3-1", tones[0] + "a0", 1.6))
    return (shadow(25) + solid("M-5 2V-14H5V2Z", BARK)
            + "".join(at(0, y, bough, scale) for y, scale in ((-13, 1), (-31, .8), (-48, .6))))


def tuft(colour):
    return patch("M-7 0Q-7-5-10-9Q-4-7-3-3Q-3-9 0-13Q2-8 2-3Q5-8 10-9Q7-5 6 0Z", colour)


def bloom(colour):
    """A flower's head about the origin, 20 across."""
    return around(5, oval(0, -5.5, 3.8, 5, colour, mix(colour, "#7a2a6a", .45), .7)) + disc(3, "#ffc21f", "#c97400", .7)


def flower(colour):
    return line("M0 0V-8M0-1L4-4", "#27853f", 1.5) + at(0, -9, bloom(colour), .58)


def lily():
    """About 20 across."""
    pad = shape("M0 0L20-5C10-14-24-12-24 0C-24 12 18 12 23 2Z", linear("#8fe060", "#3aa84a"), "#1c7550", 1.4)
    return at(0, 0, oval(0, 4, 27, 9, "#12408a44") + pad + at(-5, -5, bloom("#ffc4dc"), (1, .75)), .4)


def fern(tones):
    frond = shape("M0 0Q-7-12 0-24Q7-12 0 0Z", linear(tones[0], tones[1]), edge_of(tones), 1.2)
    return "".join(at(0, 0, frond, 1 - abs(turn) / 300, turn) for turn in (-68, 68, -34, 34, 0))


def toadstool(tones=RED_CAP):
    spots = "".join(oval(x, y, r, r * .75, CREAM) for x, y, r in ((-7, -18, 2.8), (2, -22, 2.4), (8, -16, 2)))
    return (shadow(10) + solid("M-5 0Q-3-6-4-13H4Q3-6 5 0Q0 3-5 0Z", (CREAM, "#f5e0c0", "#b8987c"), 1.3)
            + solid("M-15-13C-13-30 13-30 15-13Q0-7-15-13Z", tones, 1.3) + spots)


def reeds():
    heads = "".join(oval(x, y, 2.2, 5.5, "#84461c") for x, y in ((-6, -21), (1, -27), (8, -18)))
    return line("M-2 0Q-3-10-6-19M0 0L1-25M3 0Q4-8 8-16M-4 0Q-7-8-12-10", "#27853f", 1.8) + heads


def cactus():
    arms = stem("M-2-20H-12Q-18-20-18-27V-37M2-27H11Q17-27 17-34V-44", CACTUS[1], 9, edge_of(CACTUS))
    return (shadow(18) + arms + solid("M-8 0V-50A8 8 0 0 1 8-50V0Q0 4-8 0Z", CACTUS)
            + line("M-19-37V-28M16-44V-35", CACTUS[0], 2) + line("M-2.5-3V-51M3-3V-50", CACTUS[2] + "90", 1.2))


def prickly_pear():
    pad = solid("M0 0C-14-6-11-22 0-22S14-6 0 0Z", CACTUS, 1.5) + line("M-3-14v2M3-16v2M1-8v2", CREAM, 1.2)
    return (shadow(13) + at(-4, -15, pad, .7, -35) + at(5, -15, pad, .62, 35) + pad
            + oval(-13, -28, 3.4, 3, "#ff6aa0", "#a01840", 1))


def palm():
    frond = solid("M0 0Q18-20 38 4L29 0 27 4 20-1 17 3 11-2Z", LIME, 1.5)
    leaves = "".join(at(0, 0, frond, (side, 1), side * turn) for turn in (24, -14, -54) for side in (1, -1))
    return (shadow(20) + solid("M-6 1Q-7-30 5-56L11-54Q2-28 6 1Z", BARK)
            + line("M-5-12h9M-4-24l7 1M-1-36l6 2", BARK[2], 1.2)
            + at(8, -56, leaves + oval(-3, 4, 4, 4, BARK[1], INK, 1.2) + oval(4, 5, 4, 4, BARK[1], INK, 1.2)))


def dead_tree(tones):
    return shadow(16) + solid("M-9 1Q-2-10-4-24L-18-33-22-48-15-37-4-32-3-46-8-60 1-48 3-39 13-44 17-56 17-40 4-30"
                              "Q3-10 10 1Z", tones, 1.5)


def stump():
    return (shadow(15) + solid("M-14 1Q-9-4-10-15H10Q9-4 14 1Q0 7-14 1Z", BARK, 1.5)
            + oval(0, -15, 10, 4.5, "#f0c88c", edge_of(BARK), 1.5) + oval(0, -15, 4.5, 1.8, "none", BARK[1], 1))
