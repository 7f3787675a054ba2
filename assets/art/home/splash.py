"""The splash, and the window's icon."""
import random

from art.ball_shapes import glass
from art.effect_shapes import rays
from art.figures.flyers import hatchling
from art.figures.fox import POSES, collar, fox, head
from art.home.title import logo
from art.kit import INK, at, box, faded, linear, oval, radial
from art.sky import cloud, stars
from assetkit import TOP_LEFT, picture_file

RAY_REACH = 420


def backdrop():
    rng = random.Random(12)
    out = box(0, 0, 768, 1024, 0, linear("#1d1660", "#4a32a8", "#9a52c4", "#f58cb4"), "none") + stars(768, 700, 170, 4)
    out += oval(384, 512, 400, 400, radial("#ffc8a0aa", "#f08cc044", "#f08cc000"))
    out += "".join(at(x + rng.uniform(-20, 20), rng.uniform(*band), faded(.6, glass()), rng.uniform(.4, 1.25))
                   for band in ((70, 260), (740, 860)) for x in range(50, 768, 130))
    for y, width, opacity, shift in ((974, 340, .4, 0), (1027, 380, .7, 130), (1056, 360, 1, 20)):
        out += "".join(faded(opacity, cloud(x + shift, y, width)) for x in range(-20, 800, 250))
    return out


def beams():
    return faded(.6, rays(RAY_REACH, "#fff6c8", 12, .36) + rays(RAY_REACH, "#fff0c8", 24, .3))


def emblem():
    return (at(-176, -126, hatchling("Blue", "open", 1), 1.05, -14)
            + at(176, -132, hatchling("Red", "happy", .6), 1.05, 14)
            + at(4, 50, fox("cheer", False, eyes="open", kick=(30, 30), tilt=-4), 1.8) + at(0, 92, logo(balls=())))


def icon():
    tile = box(-61, -61, 122, 122, 28, linear("#5a3fd0", "#b75fc8", "#ffb38a"), INK, 4)
    return tile + at(0, 108, collar() + at(0, -52, head(POSES["wave"])), 1.2)


picture_file("other_bg/bg_sflash.png", 768, 1024, backdrop(), TOP_LEFT)
picture_file("other_bg/bg_sflash_ray.png", 2 * RAY_REACH, 2 * RAY_REACH, beams())
picture_file("other_bg/logo_sflash.png", 572, 460, emblem())
picture_file("icon.png", 128, 128, icon())
