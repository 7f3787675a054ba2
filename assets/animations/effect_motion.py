"""The few motions that every burst and banner is composed of."""
import random

from art.effect_shapes import candy_text
from art.kit import polar
from assetkit import text_width

FLIGHT_KEYS = 6


def during(picture, start, end):
    """Swaps that show a picture, or several in turn, only between two times."""
    pictures = [picture] if isinstance(picture, str) else picture
    shown = [(start + (end - start) * i / len(pictures), name) for i, name in enumerate(pictures)]
    return ([(0, None)] if start else []) + shown + [(end, None)]


def flare(move, picture, start, end, scales, *, hold=.35, turn=0, **bone):
    """Swells or shrinks between two scales, and fades once `hold` of its time has passed."""
    return move.bone(during(picture, start, end), scale=[(start, scales[0]), (end, scales[1], "out")],
                     opacity=[(start + (end - start) * hold, 1), (end, 0)], rotation=[(start, 0), (end, turn, "out")],
                     **bone)


def scatter(move, pictures, count, start, end, reach, *, seed=1, inner=0, fall=0, size=1, spin=None, stretch=1,
            **bone):
    """Throws pieces out evenly, from `inner` to about `reach` away. They tumble by `spin`, or else fly head first."""
    rng = random.Random(seed)
    first = rng.uniform(0, 360)
    for i in range(count):
        angle, distance = first + (i + rng.uniform(-.3, .3)) * 360 / count, reach * rng.uniform(.7, 1)
        life, scale = (end - start) * rng.uniform(.8, 1), size * rng.uniform(.7, 1.1)
        xs, ys = [], []
        for share in (k / FLIGHT_KEYS for k in range(FLIGHT_KEYS + 1)):
            x, y = polar(inner + (distance - inner) * (1 - (1 - share) ** 3), angle)
            xs.append((start + life * share, x * stretch))
            ys.append((start + life * share, y + fall * share * share))
        turning = angle if spin is None else [(start, angle), (start + life, angle + rng.choice((-spin, spin)))]
        move.bone(during(pictures[i % len(pictures)], start, start + life), x=xs, y=ys, rotation=turning,
                  scale=[(start, scale * .7), (start + life * .3, scale, "out"), (start + life, 0, "in")], **bone)


def twinkle(move, picture, x, y, start, life=.4, size=1, **bone):
    move.bone(during(picture, start, start + life), x=x, y=y, rotation=[(start, -30), (start + life, 45)],
              scale=[(start, 0), (start + life * .4, size, "out"), (start + life, 0, "in")], **bone)


def pop(start, leave, end, size=1):
    """Scale keys: springs up from nothing, waits until `leave`, draws breath and is gone."""
    return [(start, 0), (start + .25, size, "back"), (leave, size), (leave + (end - leave) * .35, size * 1.08, "out"),
            (end, 0, "in")]


def spell(move, words, size, tones, start, *, y=0, arch=0, step=.03, density=1, **bone):
    """Letters that hop into place one after another, on a line whose ends hang `arch` lower than its middle."""
    advances = [text_width(letter, size) + size * .045 for letter in words]
    half = sum(advances) / 2
    for i, letter in enumerate(words):
        if letter == " ":
            continue
        name = f"{tones} {size} {letter}"
        if name not in move.armature.drawn:
            move.armature.picture(name, size * 1.6, size * 1.6, candy_text(0, size * .3, letter, size, tones),
                                  density=density)
        x, begin = sum(advances[:i]) + advances[i] / 2 - half, start + i * step
        rest = y + arch * (x / half) ** 2
        move.bone(name, x=x, rotation=115 * arch * x / half ** 2, scale=[(begin, 0), (begin + .22, 1, "back")],
                  y=[(begin, rest + size * .2), (begin + .14, rest - size * .25, "out"), (begin + .3, rest, "inout")],
                  **bone)
