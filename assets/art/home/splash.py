"""The splash, and the window's icon."""
import random

from art.figures.flyers import hatchling
from art.figures.fox import POSES, collar, fox, head
from art.home.sky import cloud, stars
from art.home.title import logo
from art.kit import GLOSS, INK, at, box, faded, linear, oval, radial, shape
from assetkit import TOP_LEFT, define, picture_file

RAY_REACH = 420


def bubble(x, y, r):
    return at(x, y, oval(0, 0, 24, 24, radial((.6, "#d9f4ff08"), (1, "#d9f4ff77")), "#ffffff77", 1)
              + faded(.7, at(-8, -14, oval(0, 0, 8, 4, GLOSS), turn=-28)), r / 24)


def backdrop():
    rng = random.Random(12)
    out = box(0, 0, 768, 1024, 0, linear("#1d1660", "#4a32a8", "#9a52c4", "#f58cb4"), "none") + stars(768, 700, 170, 4)
    out += oval(384, 512, 400, 400, radial("#ffc8a0aa", "#f08cc044", "#f08cc000"))
    out += "".join(bubble(x + rng.uniform(-20, 20), rng.uniform(*band), rng.uniform(10, 30))
                   for band in ((70, 260), (740, 860)) for x in range(50, 768, 130))
    for y, scale, opacity, shift in ((950, 1.5, .4, 0), (1000, 1.7, .7, 130), (1030, 1.6, 1, 20)):
        out += "".join(cloud(x + shift, y, scale, opacity) for x in range(-20, 800, 250))
    return out


def rays():
    light = define("radialGradient", f'gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{RAY_REACH}"',
                   '<stop stop-color="#fff6c8" stop-opacity=".75"/>'
                   '<stop offset="1" stop-color="#ffd9c8" stop-opacity="0"/>')
    return "".join(at(0, 0, shape(f"M0 0L{-half} {-RAY_REACH}H{half}Z", light, "none"), turn=15 * i)
                   for i, half in enumerate((40, 16) * 12))


def emblem():
    return (at(-176, -126, hatchling("Blue", "open", 1), 1.05, -14)
            + at(176, -132, hatchling("Red", "happy", .6), 1.05, 14)
            + at(4, 50, fox("cheer", False, eyes="open", kick=(30, 30), tilt=-4), 1.8) + at(0, 92, logo(balls=())))


def icon():
    tile = box(-61, -61, 122, 122, 28, linear("#5a3fd0", "#b75fc8", "#ffb38a"), INK, 4)
    return tile + at(0, 108, collar() + at(0, -52, head(POSES["wave"])), 1.2)


picture_file("other_bg/bg_sflash.png", 768, 1024, backdrop(), TOP_LEFT)
picture_file("other_bg/bg_sflash_ray.png", 2 * RAY_REACH, 2 * RAY_REACH, rays())
picture_file("other_bg/logo_sflash.png", 572, 460, emblem())
picture_file("icon.png", 128, 128, icon())
