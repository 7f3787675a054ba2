"""The game's name, letter by letter, and what stands behind it."""
from art.ball_shapes import ball
from art.figures.dragon import wing
from art.figures.strokes import pair
from art.kit import INK, at, linear, plain_text, sparkle
from assetkit import define, text_width

NAME = "Vossary"
_SIZES = (156, 118, 118, 118, 118, 118, 118)
_KERNING = (-20, -2, -2, -2, -2, -2, 0)
_ARCH = 2400        # the radius that the baseline bends on

BALLS = (("purple", -112, -44, .8), ("green", 128, -46, .8), ("blue", -62, -58, .95), ("yellow", 76, -60, .95),
         ("red", 8, -70, 1.15))


def letters():
    """Each is (letter, size, x, y, turn), placed by the middle of its baseline."""
    widths = [text_width(letter, size) for letter, size in zip(NAME, _SIZES)]
    pen, placed = -(sum(widths) + sum(_KERNING)) / 2, []
    for letter, size, width, kerning in zip(NAME, _SIZES, widths, _KERNING):
        x = pen + width / 2
        placed.append((letter, size, x, 36 + x * x / _ARCH + (size - min(_SIZES)) * .1, x / 26))
        pen += width + kerning
    return placed


def _stroked(letter, size, y, colour, width):
    return plain_text(0, y, letter, size, colour, more=f'stroke="{colour}" stroke-width="{width}" '
                                                      'stroke-linejoin="round"')


def letter_rim(letter, size):
    """The pale border; all the rims go under all the faces, so that they run together."""
    return _stroked(letter, size, 12, "#b88ae0", 28) + _stroked(letter, size, 7, "#fff6e6", 28) + _stroked(
        letter, size, 0, "#fff6e6", 28)


def letter_face(letter, size):
    ink = _stroked(letter, size, 7, INK, 17) + _stroked(letter, size, 0, INK, 17)
    side = _stroked(letter, size, 6, "#c4401c", 5) + _stroked(letter, size, 0, "#ff8f1a", 5)
    face = plain_text(0, 0, letter, size, linear((.25, "#fffbc0"), (.55, "#ffd02a"), (.85, "#ff921a")))
    upper_edge = define("mask", "", plain_text(1, 2, letter, size, "#ffffff") + plain_text(3, 6, letter, size, "#000"))
    return ink + side + face + f'<g mask="{upper_edge}">{plain_text(0, 0, letter, size, "#ffffffcc")}</g>'


WING_ROOT, WING_SCALE = (108, -8), .95


def logo(balls=BALLS):
    """The whole title at rest, about 530 x 220."""
    words = "".join(at(x, y, draw(letter, size), turn=turn)
                    for draw in (letter_rim, letter_face) for letter, size, x, y, turn in letters())
    return (pair(at(*WING_ROOT, wing(), WING_SCALE)) + "".join(at(x, y, ball(c), s) for c, x, y, s in balls) + words
            + sparkle(-196, -48, 15) + sparkle(150, -12, 10))
