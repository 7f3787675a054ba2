"""Clouds, stars and the moon, for every landscape."""
import random

from art.kit import WHITE, at, faded, linear, mix, oval, patch, radial, shape, sparkle


def cloud(x, y, width, top="#fff0f4", bottom="#e89cd4"):
    """Heaped on a flat underside at (x, y), with a lining on the side of the light. Colours may be "#rrggbbaa"."""
    body = ("M-104 16Q-106 2-84 2Q-84-16-60-14Q-54-40-24-32Q-8-58 20-42Q36-40 40-24Q66-30 72-6Q98-10 104 8"
            "Q126 8 122 16Q10 26-104 16Z")
    lining = "M-60-14Q-54-40-24-32Q-8-58 20-42Q-6-48-19-22Q-46-32-60-14Z"
    heap = patch(body, linear(top, bottom)) + patch(lining, mix(top, WHITE, .12) + top[7:])
    return at(x, y, at(-9, -16, heap), width / 226)


def clouds(top, bottom, *places):
    """Each place is (x, y, width)."""
    return "".join(cloud(*place, top, bottom) for place in places)


def stars(width, depth, count, seed):
    """They fade out towards `depth`."""
    rng = random.Random(seed)
    out = ""
    for i in range(count):
        x, y, r = rng.uniform(0, width), rng.uniform(0, depth), rng.uniform(.6, 1.6)
        out += faded(1 - y / depth, sparkle(x, y, r * 4.5, "#fff6d0") if i % 8 == 0 else oval(x, y, r, r, "#ffffff"))
    return out


def moon(x, y):
    return at(x, y, oval(0, 0, 70, 70, radial("#d9ccff66", "#d9ccff00"))
              + shape("M4-22A22 22 0 1 0 20 11A19 19 0 0 1 4-22Z", "#fff6d8", "none"))
