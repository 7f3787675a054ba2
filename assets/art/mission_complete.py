"""A won mission: a shooting star sweeps the top row clear and the news springs up in its wake."""
import random

from art.effect_shapes import FESTIVE, candy_text, flying_star, glint
from art.kit import GOLD, INK, WHITE, at, box, faded, glow, linear, shape
from assetkit import TOP_LEFT, frame, text_width

WIDTH, HEIGHT, FRAMES = 576, 140, 17
TOP_ROW = 26
SWEEP_FRAMES = 7
WORDS, LETTER_SIZE = "Mission complete!", 50
HOP = ((.55, 6), (1.22, -9), (.94, 2), (1, 0))  # a letter's scale and drop, frame by frame


def head_x(step):
    return 44 + step * (WIDTH - 88) / SWEEP_FRAMES


def age_at(x, step):
    """Frames since the star passed a point."""
    return step - (x - head_x(0)) * SWEEP_FRAMES / (WIDTH - 88)


def beam(step):
    fill = linear("#ffb83d00", (.3, "#ffc83d90"), (.5, "#fffbe0"), (.7, "#ffc83d90"), (1, "#ffb83d00"))
    if step > SWEEP_FRAMES:
        half = 25 * (1 - (step - SWEEP_FRAMES) / (FRAMES - SWEEP_FRAMES))
        return faded(half / 25, box(0, TOP_ROW - half, WIDTH, half * 2, 0, fill, "none"))
    x = head_x(step)
    tail = shape(f"M0 {TOP_ROW - 8}L{x} {TOP_ROW - 25}a25 25 0 0 1 0 50L0 {TOP_ROW + 8}Z", fill, "none")
    return tail + glow(x, TOP_ROW + 1, 42, GOLD, .62, WHITE) + at(x, TOP_ROW, flying_star(23), turn=step * 31)


def shower(step):
    rng, pieces = random.Random(5), ""
    for i in range(64):
        x, drift, speed = rng.uniform(30, WIDTH - 30), rng.uniform(-2, 2), rng.uniform(5, 13)
        age = age_at(x, step) - rng.uniform(0, 4)
        y = TOP_ROW + speed * age
        piece = (flying_star(9), glint(11), box(-3, -6, 6, 12, 2, FESTIVE[i % len(FESTIVE)], "none"))[i % 3]
        if age > 0 and y < HEIGHT - 12:
            pieces += at(x + drift * age, y, piece, min(1, (HEIGHT - y) / 40), i * 47 + age * 28)
    return pieces


def backing(step):
    """Keeps the words readable over a full field."""
    fill = linear(INK + "00", (.25, INK + "d8"), (.75, INK + "d8"), INK + "00")
    return faded(min(step / 4, 1), box(0, 48, WIDTH, HEIGHT - 50, 0, fill, "none"))


def lettering(step):
    advances = [text_width(letter, LETTER_SIZE) + 3 for letter in WORDS]
    letters = ""
    for i, letter in enumerate(WORDS):
        x = (WIDTH - sum(advances) + advances[i]) / 2 + sum(advances[:i])
        age = round(age_at(x, step)) - 1
        if age >= 0:
            scale, drop = HOP[min(age, len(HOP) - 1)]
            letters += at(x, 88 + drop, candy_text(0, 15, letter, LETTER_SIZE), scale)
    return letters


for n in range(FRAMES):
    frame("sprite_sheet_effect", f"clearontop_{n}.png", WIDTH, HEIGHT,
          backing(n) + beam(n) + shower(n) + lettering(n), TOP_LEFT)
