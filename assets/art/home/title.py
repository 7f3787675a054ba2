"""The game's name, letter by letter, and what stands behind it."""
from art.ball_shapes import ball
from art.figures.dragon import wing
from art.kit import CREAM, INK, at, fat_text, linear, pair, plain_text, sparkle
from assetkit import define, text_width

NAME = "Vossary"
_SIZES = (128, 126, 126, 126, 126, 126, 126)
_KERNING = (-12, 2, 2, 2, 2, 2, 0)
_ARCH = 2400        # the radius that the baseline bends on

WING_ROOT, WING_SCALE = (112, -22), .95
BALLS = (("purple", -88, -50, .82), ("green", 88, -50, .82), ("blue", -48, -58, .98), ("yellow", 48, -58, .98),
         ("red", 0, -64, 1.2))


def letters():
    """Each is (letter, size, x, y, turn), placed by the middle of its baseline."""
    widths = [text_width(letter, size) for letter, size in zip(NAME, _SIZES)]
    pen, placed = -(sum(widths) + sum(_KERNING)) / 2, []
    for letter, size, width, kerning in zip(NAME, _SIZES, widths, _KERNING):
        x = pen + width / 2
        placed.append((letter, size, x, 38 + x * x / _ARCH, x / 26))
        pen += width + kerning
    return placed


def letter_rim(letter, size):
    """The pale border; all the rims go under all the faces, so that they run together."""
    return "".join(fat_text(0, y, letter, size, colour, 27) for y, colour in ((12, "#b88ae0"), (7, CREAM), (0, CREAM)))


def letter_face(letter, size):
    ink = fat_text(0, 7, letter, size, INK, 15) + fat_text(0, 0, letter, size, INK, 15)
    side = fat_text(0, 5, letter, size, "#b8321c", 2) + fat_text(0, 0, letter, size, "#e8641a", 2)
    face = plain_text(0, 0, letter, size, linear((.25, "#fffbc0"), (.55, "#ffd02a"), (.85, "#ff921a")))
    upper_edge = define("mask", "", plain_text(1, 2, letter, size, "#ffffff") + plain_text(3, 6, letter, size, "#000"))
    return ink + side + face + f'<g mask="{upper_edge}">{plain_text(0, 0, letter, size, "#ffffffcc")}</g>'


def logo(balls=BALLS):
    """The whole title at rest, about 530 x 220."""
    words = "".join(at(x, y, draw(letter, size), turn=turn)
                    for draw in (letter_rim, letter_face) for letter, size, x, y, turn in letters())
    return (pair(at(*WING_ROOT, wing(), WING_SCALE)) + "".join(at(x, y, ball(c), s) for c, x, y, s in balls) + words
            + sparkle(-196, -48, 15) + sparkle(150, -12, 10))
