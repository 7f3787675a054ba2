"""What grows in the valley of the home menu."""
import math
import random

from art.kit import at, faded, line, linear, mix, oval, shape

# light, body, shade
LEAVES = ("#b4ec62", "#4cb84a", "#1c7550")
DEEP_LEAVES = ("#4cb86a", "#1f7d5c", "#164a58")


def broad_leaf(x, y, size, turn, tones):
    """Its stalk is at (x, y); it points up until turned."""
    light, body, shade = tones
    blade = (shape("M0 0C-16-12-12-36 0-50C12-36 16-12 0 0Z", linear(mix(light, body, .3), body), shade, 1.4)
             + faded(.35, shape("M0 0V-50C12-36 16-12 0 0Z", shade, "none"))
             + faded(.6, line("M0-2V-40M0-12L-6-20M0-23L-6-30M0-16L6-24", light, 1)))
    return at(x, y, blade, size / 50, turn)


def frond(x, y, size, turn, tones):
    """A fan of leaves."""
    return "".join(broad_leaf(x, y, size * (1 - abs(spread) / 200), turn + spread, tones)
                   for spread in (-66, 66, -34, 34, 0))


def clump(x, y, rx, ry, tones, seed):
    """A bush or a bough: scalloped layers that lighten towards the upper left."""
    rng = random.Random(seed)
    light, body, shade = tones
    out = ""
    for colour, share in ((shade, 1), (mix(shade, body, .55), .9), (body, .72), (mix(body, light, .55), .42)):
        cx, cy = x - rx * (1 - share) * .35, y - ry * (1 - share) * .75
        out += oval(cx, cy, rx * share * .85, ry * share * .8, colour)
        for i in range(15):
            angle, r = math.tau * (i + rng.random() * .6) / 15, min(rx, ry) * rng.uniform(.2, .33) * share ** .5
            out += oval(cx + rx * share * .82 * math.cos(angle), cy + ry * share * .75 * math.sin(angle), r * 1.15, r,
                        colour)
    for _ in range(int(rx / 4)):
        dab = oval(0, 0, 3.4, 1.8, rng.choice((light, mix(body, light, .6))))
        out += at(x + rx * rng.uniform(-.7, .6), y + ry * rng.uniform(-.75, .35), dab, turn=rng.uniform(-60, 20))
    return out


def far_pine(x, y, size, colour):
    boughs = ("M0-62Q6-46 14-37L8-37Q13-24 20-16L12-16Q18-4 26 4Q0 12-26 4Q-18-4-12-16L-20-16Q-13-24-8-37L-14-37"
              "Q-6-46 0-62Z")
    lit = "M0-62Q-6-46-14-37L-3-39-8-37Q-13-24-20-16L-4-19-12-16Q-18-4-26 4L-2 1Z"
    return at(x, y, shape(boughs, colour, colour, 2) + shape(lit, mix(colour, "#ffe9b0", .2), "none"), size)


def vine(x, y, length, tones):
    stem = line(f"M{x} {y}q6 {length / 4} 0 {length / 2}t0 {length / 2}", tones[2], 2.2)
    return stem + "".join(broad_leaf(x, y + d, 21 - 7 * d / length, 180 + (48 if i % 2 else -48), tones)
                          for i, d in enumerate(range(8, length + 1, 11)))
