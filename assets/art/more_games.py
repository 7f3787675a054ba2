"""The banners of the more-games list. A row is wider than the window; its badge lies right of the middle, low down."""
import random

from art.furniture import coin, leaf
from art.kit import (GLOSS, INK, SUN, TONES, WHITE, WOOD, at, box, clipped, faded, glow, line, linear, oval, shaded,
                     shape, sparkle, text)
from art.sky import clouds
from assetkit import frame

SHEET, DENSITY = "sprite_sheet_board_start_menu", 1.1
ROW_WIDTH, ROW_HEIGHT = 768, 164
VIEW = (-252, -66, 504, 128, 20)


def _sky(*colours):
    return box(*VIEW, linear(*colours), "none")


def _motes(seed, colour, count=30):
    rng = random.Random(seed)
    return "".join(faded(rng.uniform(.4, 1), oval(rng.uniform(-250, 250), rng.uniform(-64, 50), r, r, colour))
                   for r in [rng.uniform(.8, 2.2) for _ in range(count)])


def _ashfallow():
    crown = "".join(oval(x, y, r, r * .8, shaded(("#ffe0a0", "#ff8a3c", "#c2382c")), INK, 2.5)
                    for x, y, r in ((-42, -56, 27), (42, -58, 27), (-22, -80, 27), (22, -82, 26), (0, -58, 30)))
    tree = shape("M-20 0Q-6-10-8-34L-28-50H-14L0-42 14-52H28L8-32Q6-10 20 0Z", linear("#ffffff", "#b9aac9")) + crown
    falling = "".join(at(x, y, shape("M-7 0Q0-7 8 0Q0 6-7 0Z", "#ff9a3c", "#a8341f", 1.2), turn=x * 7)
                      for x, y in ((-232, 4), (-72, -30), (-58, 8), (-30, -50), (-214, -48), (230, 20), (-10, 24)))
    return (_sky("#4c4470", "#a488a8", "#ffd0a8") + glow(-150, 0, 130, "#fff0c8e0")
            + shape("M-260 30L-215-6-170 24-70-14-10 22 70-4 150 26 215-10 260 16V70H-260Z", "#8a76a0", "none")
            + shape("M-260 52Q-150 26-30 48T260 40V70H-260Z", linear("#6a5c88", "#3c3358"), "none")
            + _motes(1, "#f4ecff") + at(-150, 50, tree) + falling)


def _crystal(x, y, scale, turn):
    return at(x, y, shape("M-10 0L-13-36 0-54 13-36 10 0Z", linear("#fff08a", "#ff8a1f", "#e0322a"), INK, 2.5)
              + shape("M0-51L11-36 8-1H1L3-34Z", "#b3260e66", "none") + line("M-8-34L-2-44", "#ffffff", 2), scale, turn)


def _emberlode():
    wheels = "".join(oval(x, 2, 12, 12, shaded("black"), INK) + oval(x, 2, 4, 4, SUN) for x in (-30, 30))
    rivets = "".join(oval(x, -39, 2, 2, INK) for x in range(-48, 49, 24))
    cart = (_crystal(-26, -36, .85, -24) + _crystal(28, -36, .8, 26) + _crystal(0, -36, 1.15, 2)
            + shape("M-54-38H54L44 0H-44Z", WOOD) + line("M-48-20H48M-18-36V-2M18-36V-2", "#5a2a10", 1.8)
            + box(-59, -45, 118, 12, 5, linear("#dfe4f5", "#7f86a8")) + rivets + wheels)
    roof = "M-260-70V-30L-238-52-222-34-200-58-80-60-62-36-44-58 60-56 150-60 210-54 232-22 260-50V-70Z"
    return (_sky("#2a1238", "#5c1c3c", "#b23c28") + glow(-150, -10, 140, "#ff9a3ce0") + shape(roof, "#1e0e30", "none")
            + _crystal(-236, 56, .7, 10) + _crystal(-46, 58, .75, -12) + _crystal(-28, 58, .5, 22)
            + _crystal(232, 58, .8, -10) + box(-260, 54, 520, 12, 0, "#2a1238", "none")
            + line("M-260 54H260", "#9a93b8", 3) + _motes(2, "#ffc46a") + at(-146, 39, cart))


def _pumpkin():
    skin = shaded(("#ffd08a", "#ff8a1f", "#c2480e"))
    ribs = "".join(oval(x, 0, rx, ry, skin, INK, 2.5)
                   for x, rx, ry in ((-28, 25, 33), (28, 25, 33), (-13, 24, 37), (13, 24, 37)))
    eyes = "".join(oval(x, -6, 6, 8, INK) + oval(x - 2, -9, 2.2, 2.6, "#ffffff") for x in (-16, 16))
    return (shape("M-6-34Q-6-48 2-54L11-48Q5-44 6-34Z", "#3f9a3c", INK, 2.5) + leaf(5, -38, .9, -14) + ribs
            + oval(0, 0, 26, 35, skin) + eyes + shape("M-15 9Q0 14 15 9Q12 27 0 27T-15 9Z", "#6b1a2c", INK, 2.2)
            + oval(0, 22, 7, 4, "#ff7a84") + oval(-31, 8, 7, 4, "#f0323e66") + oval(31, 8, 7, 4, "#f0323e66"))


def _thumpkin():
    fence = "".join(shape(f"M{x} 52V22L{x + 6} 14 {x + 12} 22V52Z", "#2c2a68", "none") for x in range(-256, 260, 24))
    dust = "".join(oval(-146 + side * dx, y, r, r * .8, "#fff2d8")
                   for side in (-1, 1) for dx, y, r in ((62, 48, 12), (78, 50, 8), (90, 44, 4)))
    return (_sky("#1d1654", "#3f3c9c", "#5aa0c0") + _motes(3, "#ffffff") + glow(-50, -34, 60, "#fff6c8e0")
            + oval(-50, -34, 19, 19, "#fff6d0") + oval(-55, -38, 4, 4, "#ecd9a0") + oval(-44, -27, 3, 3, "#ecd9a0")
            + fence + shape("M-260 46Q-120 34 20 48T260 44V70H-260Z", linear("#3fae5a", "#1d6b3c"), "none") + dust
            + line("M-212-34L-204-12M-226-14L-214 4M-80-12L-86 4", "#ffffffaa", 3) + at(-146, 10, _pumpkin(), 1.1, -6))


def _goldnook():
    hollow = "M-188 62V4A40 44 0 0 1-108 4V62Z"
    hoard = "".join(at(x, y, coin(14), turn=x * 5) for x, y in (
        (-148, 14), (-162, 30), (-134, 30), (-176, 46), (-148, 44), (-120, 46), (-94, 52), (-204, 54), (-64, 54)))
    trunks = "".join(box(x, -70, w, 140, 0, "#1f6b58", "none") for x, w in ((-40, 16), (36, 24), (130, 14), (216, 26)))
    canopy = "".join(oval(x, -70, 34, 20 + x % 7, "#17583c") for x in range(-250, 270, 44))
    return (_sky("#17604c", "#3f9c62", "#c2dc6a") + faded(.6, trunks)
            + shape("M-260 50Q0 36 260 50V70H-260Z", "#2f8f3e", "none")
            + shape("M-244 66Q-208 40-212-70H-84Q-88 40-48 66Z", linear("#b9763a", "#84461c", "#5a2a10", to=(1, 0)))
            + line("M-198-60Q-194-30-200 0M-100-56Q-104-30-97 10M-160-62V-48M-132-64V-50", "#4a1f0c88", 2) + canopy
            + shape(hollow, "#3a1a20") + glow(-148, 24, 62, "#ffd84ae0") + hoard + _motes(4, "#fff6a0", 20)
            + sparkle(-170, 4, 9) + sparkle(-122, 8, 7))


def _tintwell():
    paints = [TONES[name][1] for name in ("red", "yellow", "green", "blue", "purple")]
    rainbow = "".join(line(f"M{-176 + 12 * i} 20C{-176 + 12 * i} {-86 + 15 * i} {10 - 14 * i} {-86 + 15 * i} "
                           f"{16 - 12 * i} 70", paint, 12) for i, paint in enumerate(paints))
    drops = "".join(at(x, y, shape("M0-9Q8 2 5 6Q0 11-5 6Q-8 2 0-9Z", paint, INK, 1.6), turn=x * 3)
                    for (x, y), paint in zip(((-214, -18), (-198, -44), (-232, 12), (-232, -44), (-80, 20)), paints))
    stones = (box(-200, 16, 96, 50, 6, linear("#e9e2f2", "#9a8fb8"))
              + line("M-198 42H-106M-176 26V42M-140 26V42M-158 42V60M-122 42V60M-188 42V60", "#6a5c88", 2)
              + box(-207, 10, 110, 16, 7, linear("#ffffff", "#b9aad0"))
              + shape("M-184 11H-122V20Q-126 38-132 22Q-142 16-148 28Q-154 42-160 24Q-172 16-176 26Q-184 32-184 11Z",
                      linear(*paints, to=(1, 0)), INK, 1.6))
    return (_sky("#3fa8f0", "#9fe0ff", "#ffe0f0") + clouds(WHITE, "#ffffff90", (60, -38, 90), (214, 32, 90)) + rainbow
            + shape("M-260 52Q-140 36-20 52T260 46V70H-260Z", linear("#8ee86a", "#3fae4a"), "none") + stones + drops)


def _banner(name, scene, lettering, pressed):
    rim = (-262, -76, 524, 148, 28)
    face = (box(*rim, WOOD, INK, 3.5) + line("M-238-71H238", "#ffd9a088", 2) + clipped(box(*VIEW, INK), scene)
            + box(*VIEW, "none", INK, 2.5) + text(112, 2, name, 47, linear("#ffffff", lettering)))
    if pressed:
        face += box(*rim, INK + "55", "none")
    return at(0, 6, box(*rim, "#5a2a10", INK, 3.5)) + at(0, 5 if pressed else -1, face)


def _store_badge():
    bag = (line("M-5-5V-8A5 5 0 0 1 5-8V-5", "#ffffff", 2.4) + shape("M-10-5H10L12 12H-12Z", "#ffffff", "#ffffff", 2)
           + line("M0-1V8M-4 4L0 8 4 4", "#11683a", 2.4))
    return (box(-78, -18, 156, 36, 18, linear("#8ee86a", "#2faa46", "#1d8a3e"))
            + faded(.45, box(-68, -15, 136, 13, 7, GLOSS, "none")) + at(-53, 0, bag) + text(15, 6, "Get it now", 19))


for _name, _scene, _lettering in (("Ashfallow", _ashfallow, "#ffc9a0"), ("Emberlode", _emberlode, "#ffa53c"),
                                  ("Thumpkin", _thumpkin, "#c8ff7a"), ("Goldnook", _goldnook, "#ffd21f"),
                                  ("Tintwell", _tintwell, "#ffb3e6")):
    for _state, _pressed in (("normal", False), ("press", True)):
        frame(SHEET, f"board_moregame_{_name.lower()}_{_state}.png", ROW_WIDTH, ROW_HEIGHT,
              _banner(_name, _scene(), _lettering, _pressed), density=DENSITY)
frame(SHEET, "icon_google.png", 162, 42, _store_badge(), density=2)
