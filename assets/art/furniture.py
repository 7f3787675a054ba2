"""What boards and menus are made of: wood, paper, ribbons, buttons, coins and hearts. All are about the origin."""
import math
import random

from art.effect_shapes import rays
from art.icons import symbol
from art.kit import (GLOSS, INK, PAPER, SUN, TONES, WOOD, at, box, clipped, dashed, disc, faded, lettering_passes, line,
                     linear, mix, oval, pair, radial, shaded, shape, star)
from assetkit import text_width

BROWN = "#6b3410"  # words on paper
AMBER = "#ffe04a"  # amounts
RIM = 19
RIBBON_TONES = {"red": ("#ff7a84", "#e02a50", "#96143c"), "green": ("#8ee86a", "#2faa46", "#11683a"),
                "blue": ("#6fc8ff", "#2580e8", "#15419c"), "purple": ("#c98cff", "#8b3fdc", "#4d1c94"),
                "teal": ("#62e8d2", "#14a59c", "#0a6068")}
HEART = "M0 21C-9 14-24 4-24-8C-24-22-6-25 0-12C6-25 24-22 24-8C24 4 9 14 0 21Z"


def arched_text(words, size, bend, fill="#ffffff", edge=INK):
    """Lettering whose baseline passes through the origin and falls by `bend` * x squared on either side."""
    half = text_width(words, size) / 2
    middles = [text_width(words[:i + 1], size) - text_width(c, size) / 2 - half for i, c in enumerate(words)]
    letters = [[at(x, bend * x * x, drawn, turn=math.degrees(math.atan(2 * bend * x)))
                for drawn in lettering_passes(0, 0, c, size, fill, edge)] for x, c in zip(middles, words)]
    return "".join(drawn for one_pass in zip(*letters) for drawn in one_pass)


def ribbon(width, title="", size=42, colour="red"):
    """An arched banner, `width` from tail to tail. It reaches 42 above the origin and 58 below."""
    light, body, shade = RIBBON_TONES[colour]
    tip, end = width / 2 - 3, width / 2 - 46
    tail = (shape(f"M{end - 34} -14Q{end + 10} -12 {tip} -2L{tip - 22} 22 {tip - 4} 55Q{end} 46 {end - 34} 46Z",
                  linear(body, shade))
            + shape(f"M{end - 34} 46L{end} 38V20H{end - 34}Z", mix(shade, INK, .5)))
    band = f"M{-end} -24Q0 -54 {end} -24Q{end + 5} 7 {end} 38Q0 8 {-end} 38Q{-end - 5} 7 {-end} -24Z"
    stitches = line(f"M{8 - end} -18Q0 -47 {end - 8} -18M{8 - end} 30Q0 2 {end - 8} 30", "#ffe9a8", 1.6)
    size = min(size, size * (2 * end - 36) / max(text_width(title, size), 1))
    return (pair(tail) + at(0, 6, shape(band, "#4a1a1040", "none"))
            + shape(band, linear(light, (.5, body), mix(body, shade, .4)))
            + shape(band, linear("#2b174740", (.1, "#2b174700"), (.28, "#ffffff30"), (.5, "#ffffff00"),
                                 (.9, "#2b174700"), "#2b174755", to=(1, 0)), "none")
            + faded(.75, dashed("7 6", stitches))
            + at(0, size * .33 - 9, arched_text(title, size, 15 / end ** 2)))


def leaf(x, y, scale, turn):
    """A leaf whose stalk is at (x, y); unturned, it points right."""
    return at(x, y, shape("M0 0Q10-15 32 0Q12 14 0 0Z", linear("#a5f06a", "#2f9e4a"), INK, 2)
              + line("M3 0Q14-2 24 0", "#1d6b3c", 1.3), scale, turn)


def _sprig():
    petals = "".join(at(0, 0, oval(0, -6, 4.6, 5.6, "#fff6e6", INK, 1.6), turn=72 * i) for i in range(5))
    return (leaf(0, -2, 1.15, -88) + leaf(0, 0, .9, -52) + leaf(2, 0, 1.15, 4) + leaf(2, 0, .8, -24) + petals
            + oval(0, 0, 3.8, 3.8, SUN, INK, 1.4))


def _grain(x, y, w, h):
    rng = random.Random(7)
    strokes = ""
    for _ in range(int(h / 16)):
        across, length = rng.choice((x, x + w - RIM)) + rng.uniform(6, RIM - 6), rng.uniform(24, 70)
        strokes += f"M{across:.1f} {y + rng.uniform(0, h):.1f}q{rng.uniform(-3, 3):.1f} {length / 2:.1f} 0 {length:.1f}"
    for _ in range(int(w / 22)):
        down, length = rng.choice((y, y + h - RIM)) + rng.uniform(6, RIM - 6), rng.uniform(24, 70)
        strokes += f"M{x + rng.uniform(0, w):.1f} {down:.1f}q{length / 2:.1f} {rng.uniform(-3, 3):.1f} {length:.1f} 0"
    return faded(.35, line(strokes, "#5a2a10", 1.3))


def panel(w, h, inside=""):
    """Paper in a wooden frame, with a shadow 8 deep under it. `inside` is painted on the paper and kept within it."""
    x, y = -w / 2, -h / 2
    outer = (x, y, w, h, 44)
    paper = (x + RIM, y + RIM, w - 2 * RIM, h - 2 * RIM, 28)
    studs = "".join(oval(side * (w / 2 - RIM / 2 - .5), h * share, 4.6, 4.6, shaded("gold"), "#5a2a10", 1.4)
                    for side in (-1, 1) for share in (-.12, .2))
    worn = "".join(box(*paper, "none", "#d98f3c16", width) for width in (44, 30, 18))
    return (box(x, y + 8, w, h, 44, "#1a0b3366", "none") + box(*outer, WOOD, "none")
            + clipped(box(*outer, INK), _grain(x, y, w, h) + at(2, 3, box(*outer, "none", "#ffd9a080", 5))
                      + at(-2, -4, box(*outer, "none", "#4a1f0c55", 6)))
            + box(*outer, "none", INK, 4) + studs + box(*paper, PAPER, "none")
            + clipped(box(*paper, INK), worn + inside + at(2, 4, box(*paper, "none", "#6b341033", 7)))
            + box(*paper, "none", "#5a2a10", 2.5)
            + "".join(at(side * (w / 2 - 18), h / 2 - 16, _sprig(), (-side, 1)) for side in (-1, 1)))


def board(w, h, title="", colour="red", inside="", margin=16):
    """Fills a picture of w x h: a panel under a ribbon. The paper is free from 90 below the top to 32 above the
    bottom, and to `margin` + 20 from either side."""
    return (at(0, 11, panel(w - 2 * margin, h - 44, at(0, -11, inside)))
            + at(0, 43 - h / 2, ribbon(w, title, 42, colour)))


def well(x, y, w, h, radius=None):
    """A hollow in the paper, centred on (x, y), for a number or a row of things to lie in."""
    hollow = (x - w / 2, y - h / 2, w, h, radius or h / 2)
    return (at(0, 2.5, box(*hollow, "#fffdf4", "none"))
            + box(*hollow, linear("#cf9f5e", (min(.5, 9 / h), "#e9c88f"), "#f1d6a2"), "#b9854a", 2))


def sunburst(x, y, radius, colour="#ffc94a", count=14):
    return at(x, y, faded(.77, rays(radius, colour, count)) + disc(radius * .6, radial("#ffffffdd", "#ffffff00")))


def round_button(radius, colour, icon="", pressed=False):
    """Fills a square of 2 * `radius`. `icon` is a name from icons.py, or a drawing for a face of radius 40."""
    light, body, shade = TONES[colour]
    if icon.isalpha():
        icon = symbol(icon, mix(shade, INK, .35))
    cap = (oval(0, 0, 45, 44, linear("#fffbe0", "#ffd45c", "#d98a1f"), INK, 3)
           + oval(0, 0, 38.5, 37.5, shaded((light, body, shade)), mix(shade, INK, .4), 2)
           + faded(.55, line("M-23 23A33 32 0 0 0 27 18", light, 3))
           + faded(.6, at(-7, -21, oval(0, 0, 23, 12, GLOSS), turn=-16)) + at(0, -.5, icon, .95))
    if pressed:
        cap += oval(0, 0, 45, 44, INK + "55")
    return at(0, 0, oval(0, 3.5, 45, 44, "#8a4a14", INK, 3) + at(0, 2.5 if pressed else -3.5, cap), radius / 50)


def coin(radius=24):
    return at(0, 0, oval(1, 2, 22, 22, "#b85c00", INK, 2.5) + oval(0, -1, 22, 22, SUN, INK, 2.5)
              + oval(0, -1, 16, 16, linear("#f59a12", "#ffd84a"), "#c97400", 1.5)
              + at(0, -.5, shape(star(11.5, .52), "#fff6b0", "#c97400", 1.4))
              + line("M-17-8A19 19 0 0 1-5-19", "#ffffff", 2.2), radius / 24)


def heart(radius=24):
    return at(0, 0, shape(HEART, shaded("red"), INK, min(2.5, 110 / radius))
              + faded(.5, line("M5 13Q16 5 19-4", "#ffb3a8", 2))
              + at(-12, -12, oval(0, 0, 7, 4, GLOSS), turn=-35), radius / 25)
