"""Rock, ice, water and fire. What rises stands on the origin; what lies flat is about it."""
import random

from art.kit import (INK, at, box, clipped, dashed, glow, line, linear, mix, oval, patch, polygon, radial, shape,
                     sparkle, trail)
from art.world.strokes import blob, edge_of, lobed, shadow, solid

# light, body, shade
STONE = ("#e4dcea", "#a69cbc", "#6a608c")
SANDSTONE = ("#ffc080", "#e07c48", "#a04438")
GLACIER = ("#e4f8ff", "#8fc8f0", "#5578cc")
GRANITE = ("#b4c4f0", "#7c8cd0", "#4a50a0")
BASALT = ("#96708c", "#5e4064", "#34203f")
AMETHYST = ("#f4d0ff", "#b868f0", "#6428b0")
EMBER = ("#ffe08a", "#ff7a2a", "#c02a30")
# shallows, deeps, bank
WATER = ("#8cecf0", "#2aa4e0", "#2a6c74")
FROZEN = ("#d8f8ff", "#6cc8f0", "#7c9ce0")
LAVA = ("#ff5a1f", "#ffd24a", "#24122c")


def boulder(tones):
    return (shadow(22) + solid("M-19-1L-17-15-6-24 9-22 18-11 19-1Q0 6-19-1Z", tones)
            + patch("M-15-14L-5-22 8-20 3-12Z", tones[0]) + patch("M3-12L9-21 17-11 18-2 6 1Z", tones[2] + "90")
            + solid("M12 3L14-5 22-7 27 2Q20 6 12 3Z", tones, 1.5))


def pebbles(tones):
    return "".join(oval(x, y + 1, r, r * .65, tones[2]) + oval(x - .4, y, r * .9, r * .55, tones[1])
                   for x, y, r in ((0, 0, 4.5), (8, 3, 2.8), (-6, 4, 2)))


def crystals(tones):
    shard = (shape("M-5 0L-8-26 0-38 8-26 5 0Z", linear(tones[1], tones[2]), edge_of(tones), 1.6)
             + patch("M-4-1L-7-26 0-36V-1Z", linear(tones[0], tones[1])))
    return (glow(0, -12, 36, tones[1] + "90") + at(-5, 0, shard, .68, -30) + at(6, 0, shard, .78, 24) + shard
            + at(10, 3, shard, .4, 52) + sparkle(-4, -27, 5))


def peak(w, h, tones, seed=1):
    """A snow-capped mountain, its right face in shade."""
    rng = random.Random(seed)

    def ridge(end, sway):
        return [(end * i / 6 + rng.uniform(-sway, sway) * w * (0 < i < 6), h * (i / 6 - 1)) for i in range(7)]

    left, spine, right = ridge(-w / 2, .035), ridge(w * .1, .06), ridge(w / 2, .035)
    outline = polygon(left[::-1] + right + [(w * .1, h * .07)])
    snow = [(w * (i / 14 - .5), -h * (.44 + .13 * (i % 2) + rng.uniform(-.05, .05))) for i in range(15)]
    gullies = "".join(polygon([(x, y), (x - w * .1, y + h * .24), (x - w * .02, y + h * .15)]) for x, y in spine[2:5])
    faces = (patch(polygon(snow + [(w / 2, -h), (-w / 2, -h)]), "#ffffff") + patch(gullies, tones[2] + "40")
             + patch(polygon(spine + [(w * .1, h), (w, h), (w, -h)]), tones[2] + "78"))
    return (patch(outline, linear(tones[1], tones[1], tones[0])) + clipped(patch(outline, INK), faces)
            + line(trail(left[::-1] + right), edge_of(tones), 2))


def _layered(outline, w, h, tones, shade):
    strata = "".join(line(f"M{-w} {y - 9}Q0 {y + 12} {w} {y - 9}", tones[i % 2 * 2] + "58", 2 + i * 5 % 6)
                     for i, y in enumerate(range(int(12 - h), 0, 12)))
    return (patch(outline, tones[1]) + clipped(patch(outline, INK), strata + patch(shade, tones[2] + "a0"))
            + line(outline, edge_of(tones), 2))


def mesa(w, h, tones=SANDSTONE):
    def scaled(*points):
        return polygon((x * w, y * h) for x, y in points)

    outline = scaled((-.5, 0), (-.36, -.24), (-.35, -.55), (-.3, -.6), (-.3, -.96), (-.1, -1.02), (.27, -.98),
                     (.31, -.7), (.29, -.62), (.35, -.26), (.5, 0), (.15, .07), (-.2, .06))
    shade = scaled((.1, -1), (.13, -.66), (.09, -.58), (.14, -.25), (.2, .1), (1, .1), (1, -1))
    cracks = scaled((-.14, -.9), (-.16, -.4), (-.12, -.6)) + scaled((-.02, -.66), (-.01, -.2), (.02, -.4))
    return (shadow(w * .52) + _layered(outline, w, h, tones, shade) + patch(cracks, tones[2] + "b0")
            + at(-w * .015, -h * .97, shape(blob(w * .31, w * .06, 3, .1), tones[0], edge_of(tones), 1.6)))


def arch():
    outline = ("M-66 0L-54-26-55-58Q-40-96 4-94Q48-92 57-56L54-26 68 0Q48 7 28 0L33-30Q30-62 0-64Q-30-62-31-28L-26 0"
               "Q-46 7-66 0Z")
    shade = "M-40 9L-41-34Q-36-72 0-72Q38-70 44-40L46 9H80V-90H40L52-60 0-50-20 9Z"
    return shadow(66) + _layered(outline, 70, 96, SANDSTONE, shade)


def pool(rx, ry, colours, seed=1):
    shallow, deep, bank = colours
    rng = random.Random(seed)
    outline = blob(rx, ry, seed, .14)
    glints = "".join(f"M{rng.uniform(-.7, .5) * rx:.0f} {rng.uniform(-.4, .6) * ry:.0f}h{rng.uniform(6, 16):.0f}"
                     for _ in range(int(rx / 9)))
    surface = at(0, 6, shape(outline, radial(deep, (.5, mix(deep, shallow, .25)), shallow), shallow, 3))
    return (line(outline, bank + "38", 14) + shape(outline, bank, mix(bank, INK, .4), 3)
            + clipped(patch(outline, INK), surface + line(glints, "#ffffff90", 1.8)))


def lava_pool(rx, ry, seed=1):
    crust = "".join(at(rx * x, ry * y, patch(blob(rx * .13, ry * .13, seed), "#7a2430"))
                    for x, y in ((-.45, .2), (.4, .35), (.2, -.25)))
    return glow(0, 0, rx * 1.7, "#ff5a1fa0", .65) + pool(rx, ry, LAVA, seed) + crust


def fissure(seed):
    rng = random.Random(seed)
    bends = [(x, rng.uniform(-6, 6)) for x in range(-24, 25, 12)]
    crack = trail(bends) + f"M{bends[2][0]} {bends[2][1]:.1f}l5 8 9 3"
    return line(crack, "#ff5a1f28", 9) + line(crack, "#24122c", 4) + line(crack, "#ff8a2a", 1.6)


def volcano(w, h, tones=BASALT):
    """The middle of its crater is `h` above the origin."""
    r, foot = w * .15, w / 2
    outline = (f"M{-foot} 0Q{-r * 1.5} {-h * .35} {-r} {-h}H{r}Q{r * 1.5} {-h * .35} {foot} 0"
               f"Q0 {w * .13} {-foot} 0Z")
    ribs = "".join(f"M{r * s} {-h}Q{r * s * 1.4} {-h * .35} {foot * s} {h * .1}h{w * .09}"
                   f"Q{r * s * 1.7} {-h * .4} {r * s} {-h}Z" for s in (-.75, -.3, .2, .6))
    flows = "".join(f"M{r * s} {-h}c{-w * .03} {h * .2 * run} {w * (.04 + s * .1)} {h * .3 * run} {w * s * .09} "
                    f"{h * .5 * run}s{w * s * .1} {h * .25 * run} {w * s * .14} {h * .42 * run}"
                    for s, run in ((-.6, .7), (.05, 1), (.65, .5)))
    lava = "".join(line(flows, colour, w * share)
                   for colour, share in (("#ff5a1f38", .09), ("#e03a20", .04), ("#ffb83a", .017)))
    return (shadow(foot) + solid(outline, tones) + clipped(patch(outline, INK), patch(ribs, tones[2] + "88") + lava)
            + oval(0, -h, r * 1.06, r * .4, tones[2], edge_of(tones), 2)
            + oval(0, 1 - h, r * .88, r * .28, radial("#fff6b0", "#ffb81f", "#ff4f1f"))
            + glow(0, -h - r * .3, r * 2.4, "#ff8a2a90"))


def dune(width):
    crest = f"M{-width} 0Q{-width * .4} {-width * .1} 0 {-width * .32}"
    return (patch(f"{crest}Q{width * .5} {-width * .1} {width} 0Z", linear("#ffffff70", "#ffffff00"))
            + patch(f"M0 {-width * .32}Q{width * .5} {-width * .1} {width} 0H{-width * .1}"
                    f"Q{width * .25} {-width * .14} 0 {-width * .32}Z", linear("#a0443870", "#a0443800")))


def drift(width):
    return patch(f"M{-width} 0Q{-width * .3} {-width * .6} {width * .3} {-width * .25}T{width} 0"
                 f"Q0 {width * .2} {-width} 0Z", linear("#ffffff", (.55, "#f4faff"), "#9cbcf0", to=(.25, 1)))


def smoke(colour, seed=1):
    return "".join(at(i * i * 1.6, -13 * i, patch(lobed(4 + 3 * i, 3 + 2.2 * i, seed + i, 7),
                                                  f"{colour}{200 - 40 * i:02x}")) for i in range(4))


def waterfall(width, height):
    """Its pool is at the origin."""
    streaks = "".join(dashed(f"{14 + i * 7 % 17} 11", line(f"M{width * (i / 5 - .5):.1f} {i * 3 - height}V0",
                                                           "#ffffffb0", 1.8)) for i in range(1, 5))
    return (box(-width / 2, -height, width, height, 5, linear("#5cc4ec", "#d8fbff"), WATER[2], 1.5) + streaks
            + patch(lobed(width * .75, width * .2, 4, 11), "#f0fdff"))
