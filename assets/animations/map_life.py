"""What drifts over the map. The scene spaces these by the window's height, so none is tied to the painting."""
import math
import random

from animations.loops import in_and_out, swing
from art.kit import INK, glow, line, linear, oval, shape, sparkle
from assetkit import Armature

LOOP = 12
STEPS = 16

life = Armature("MapAnimation", (576, 1024))


def small(name, body, size=24):
    return life.picture(name, size, size, body, density=2)


def butterfly(name, colour):
    wings = "M0 0C4-12 14-9 10-1Q8 1 6 1C12 6 4 11 0 2C-4 11-12 6-6 1Q-8 1-10-1C-14-9-4-12 0 0Z"
    return small(name, shape(wings, linear("#ffffff", colour, colour), INK, 1.1) + line("M0-4V5", INK, 2), 28)


def leaf(name, colour):
    return small(name, shape("M-8 0Q0-8 9 0Q0 8-8 0Z", colour, "#5c2f20", 1) + line("M-10 0H5", "#5c2f20", .9))


BUTTERFLIES = butterfly("pink", "#ff7ab8"), butterfly("blue", "#4fb8ff"), butterfly("yellow", "#ffc81f")
LEAVES = leaf("green leaf", "#a4dc58"), leaf("brown leaf", "#ffab38")
PETAL = small("petal", shape("M-5 0Q0-6 5-1Q2 5-5 0Z", "#ffd4e8", "#e888b8", .8))
FIREFLY = small("firefly", glow(0, 0, 14, "#e8ff70e0") + oval(0, 0, 2.2, 2.2, "#ffffe0"), 28)
DUST = small("dust", glow(0, 0, 7, "#fff6d0e0"))
GUST = life.picture("gust", 120, 32, line("M-56 6Q-20-2 20 4T46-10Q36-14 36-5M-34 13Q-4 8 24 12", "#fff6e0a0", 2),
                    density=1.5)
FLAKE = small("flake", "".join(line("M-6 0H6M-3-5.2L3 5.2M3-5.2L-3 5.2", *pen)
                               for pen in (("#7c9ce0a0", 3.4), ("#ffffff", 1.8))))
GLINT = small("glint", sparkle(0, 0, 9))
EMBER = small("ember", glow(0, 0, 11, "#ff6a1fe0") + oval(0, 0, 2, 2.6, "#ffe680"))


def anywhere(rng):
    return rng.uniform(-270, 270), rng.uniform(-520, 520)


def flutter(movement, picture, rng):
    (x, y), phase = anywhere(rng), rng.random()
    beats = [(LOOP * i / 80, (1, .3)[i % 2]) for i in range(81)]
    movement.bone(picture, x=swing(LOOP, x, 70, 1, phase), y=swing(LOOP, y, 26, 3, phase),
                  rotation=swing(LOOP, 0, 30, 1, phase + .25), scale_x=beats)


def hover(movement, picture, rng):
    x, y = anywhere(rng)
    movement.bone(picture, x=swing(LOOP, x, 30, 1, rng.random()), y=swing(LOOP, y, 18, 2, rng.random()),
                  opacity=swing(LOOP, .5, .5, rng.choice((3, 4, 5)), rng.random()), scale=rng.uniform(.7, 1.1))


def drifting(dx, dy, spin=0):
    """A motion that fades in, travels (dx, dy), fades out and starts over, each bone at its own moment."""
    def add(movement, picture, rng):
        (x, y), restart, sway = anywhere(rng), rng.randrange(1, STEPS), rng.uniform(-14, 14)
        moments = [*((i, i + STEPS - restart) for i in range(restart + 1)),
                   *((i, i - restart) for i in range(restart, STEPS + 1))]

        def keys(value):
            return [(LOOP * step / STEPS, value(age / STEPS)) for step, age in moments]

        movement.bone(picture, x=keys(lambda way: x + dx * (way - .5) + sway * math.sin(2 * math.tau * way)),
                      y=keys(lambda way: y + dy * (way - .5)), rotation=keys(lambda way: spin * way),
                      opacity=keys(in_and_out), scale=rng.uniform(.65, 1.1))
    return add


# For each land: the pictures, how many of each, their motion.
SWARMS = (
    ((BUTTERFLIES, 2, flutter), ((PETAL,), 12, drifting(200, 150, 540))),
    (((FIREFLY,), 20, hover), (LEAVES, 4, drifting(90, 260, 620))),
    (((DUST,), 20, drifting(380, -30)), ((GUST,), 5, drifting(460, -20))),
    (((FLAKE,), 30, drifting(-70, 300, 240)), ((GLINT,), 6, hover)),
    (((EMBER,), 32, drifting(60, -320)),),
)

for number, swarms in enumerate(SWARMS, 1):
    land, chance = life.movement(f"Map_{number}", LOOP, loop=True), random.Random(number)
    for pictures, count, motion in swarms:
        for shown in pictures * count:
            motion(land, shown, chance)
