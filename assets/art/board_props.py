"""Small pictures and ways of setting words that several boards share."""
import random

from art.furniture import AMBER, BROWN, HEART, coin, heart, well
from art.kit import GLOSS, INK, SUN, at, box, clipped, faded, line, linear, oval, plain_text, shape, sparkle, star, text
from assetkit import text_width

FADED_BROWN = "#94602e"


def lines(x, y, rows, size, fill=BROWN, anchor="middle", leading=1.22):
    """Plain words on paper; `y` is the first baseline."""
    return "".join(plain_text(x, y + i * size * leading, row, size, fill, anchor) for i, row in enumerate(rows))


def amount(x, y, words, size, anchor="middle"):
    return text(x, y, words, size, linear("#fff8c0", AMBER, "#ffb81f"), BROWN, anchor)


def price_tag(y, gold):
    words = f"{gold} gold"
    left = -(text_width(words, 36) + 54) / 2
    return well(0, y, 220, 58) + at(left + 22, y, coin(23)) + amount(left + 54, y + 11, words, 36, "start")


def answers(w, h, height, yes, no):
    """Words on the outer sides of the two buttons that stand at 0.35 and 0.65 of a board's width."""
    x, y = .15 * w + 48, (.5 - height) * h + 8
    return plain_text(-x, y, yes, 24, "#1d7a3a", "end") + plain_text(x, y, no, 24, "#c01e44", "start")


def twinkles(*places):
    return "".join(sparkle(x, y, r * 1.25, "#f5a623") + sparkle(x, y, r * .8, "#fffbe0") for x, y, r in places)


def star_socket(radius):
    """The hollow in the paper that a gold star fills."""
    outline = star(radius * .9, .55)
    return (at(0, 2.5, shape(outline, "#fffdf4", "#fffdf4", 9)) + shape(outline, "#b9854a", "#b9854a", 9)
            + shape(outline, "#b9854a", "#c4935a", 4) + at(1, 3, shape(outline, "#dcb67c", "#dcb67c", 3), .9))


def broken_heart(radius):
    crack = "M0-30L0-12-5-5 3 1-3 8 1 14 0 30"
    halves = ""
    for side in (-1, 1):
        edge = clipped(shape(HEART, INK), line(crack, INK, 3))
        half = clipped(shape(f"{crack}H{side * 30}V-30Z", INK), heart(25) + edge)
        halves += at(side * 1.5, 21, at(0, -21, half), turn=side * 9)
    return at(0, 0, halves, radius / 25)


def inked_cloud(top="#ffffff", bottom="#c4d4f5", width=3):
    """About 130 wide."""
    return (shape("M-44 26A21 21 0 0 1-44-16A27 27 0 0 1 4-28A22 22 0 0 1 38-14A20 20 0 0 1 44 26Z",
                  linear(top, bottom), INK, width) + faded(.7, at(-22, -24, oval(0, 0, 13, 6, GLOSS), turn=-25)))


def meadow(y, light="#9be86a", dark="#3fae4a", far="#cfe89a"):
    """Grass from `y` down past the bottom of any board's paper, with hills and firs behind it."""
    rng = random.Random(5)
    fir = shape("M0-44L11-24H6L16-8H10L19 8H-19L-10-8H-16L-6-24H-11Z", far, "none")
    firs = "".join(at(x, -36, fir, size) for x, size in ((-204, 1.2), (-170, .85), (-138, .6), (160, .7), (198, 1.1)))
    tufts = "".join(at(rng.uniform(-220, 220), rng.uniform(16, 110), line("M-5 0L-7-7M0 0V-10M5 0L7-7", dark, 2))
                    for _ in range(22))
    return at(0, y, firs + shape("M-280-30Q-170-52-60-24T280-40V60H-280Z", far, "none")
              + shape("M-280 14Q0-34 280 14V170H-280Z", linear(light, dark), dark, 2.5) + faded(.8, tufts))


def coin_stack(x, y, count):
    """Coins lying flat, the lowest at (x, y)."""
    piece = (box(-23, -7, 46, 16, 8, linear("#ffc21f", "#c97400", to=(1, 0)), INK, 2.2)
             + oval(0, -4, 22.5, 8, SUN, INK, 2) + oval(0, -4, 14, 4.2, "none", "#d98a10", 1.4))
    return "".join(at(x + (i * 7 % 5 - 2), y - 9 * i, piece) for i in range(count))
