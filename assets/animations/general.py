"""Small loops and flashes: the overlays of two special balls, the danger line, the multiplier bar and the map's birds.

A field can hold dozens of the overlays, so no bone here is additive.
"""
from animations.effect_motion import flare, scatter, twinkle
from animations.loops import pulse
from art.effect_shapes import glint, rays, shock_ring
from art.kit import (GOLD, INK, PLAIN_COLOURS, SUN, TONES, WHITE, box, clipped, glow, line, linear, oval, polar, shaded,
                     shape, sparkle)
from assetkit import Armature

FIELD_WIDTH = 528
BAR_WIDTH = 182
FEATHERS = ("#c9f2ff", "#45b4ff", "#2161c9")

general = Armature("GeneralAnimation", (96, 96))
general.picture("glint", 28, 28, glint(13), density=2)


def immortal_overlay():
    period = 2.4
    shield = general.picture("shield", 58, 58, shock_ring(28, "#a9e4ff"), density=2)
    streak = general.picture("streak", 58, 58, line("M0-25A25 25 0 0 1 21.6-12.5", "#ffffffd0", 2.4), density=2)
    move = general.movement("effect_ball_immortal", period, loop=True)
    move.bone(shield, opacity=pulse(period, .12, .55), scale=pulse(period, .94, 1))
    move.bone(streak, rotation=[(0, 0), (period, 360)])
    twinkle(move, "glint", -12, -14, .3, .6, .85)
    twinkle(move, "glint", 14, 11, 1.5, .5, .55)


def same_colour_overlay():
    """Shown at scale 0.5: a spark of every colour circles the ball."""
    period = 3
    move = general.movement("effect_ball_makesamecolor", period, loop=True)
    wheel = move.bone(rotation=[(0, 0), (period, 360)])
    for i, colour in enumerate(PLAIN_COLOURS):
        light, body, _ = TONES[colour]
        spark = general.picture(f"{colour} spark", 36, 36,
                                glow(0, 0, 17, body) + sparkle(0, 0, 15, light) + sparkle(0, 0, 8))
        x, y = polar(45, i * 72)
        move.bone(spark, parent=wheel, x=x, y=y, scale=pulse(period, *((.7, 1.1) if i % 2 else (1.1, .7))))


def warning_tape(colour, stripe):
    bar = box(-FIELD_WIDTH / 2, -4, FIELD_WIDTH, 8, 4, colour, "none")
    stripes = "".join(f"M{x} 5l8-10h11l-8 10Z" for x in range(-FIELD_WIDTH // 2, FIELD_WIDTH // 2, 24))
    return (bar + clipped(bar, shape(stripes, stripe, "none"))
            + box(-FIELD_WIDTH / 2, -4, FIELD_WIDTH, 8, 4, linear("#ffffff60", "#ffffff00"), INK, 1.6))


def danger_line():
    calm = general.movement("endless_line_dead_normal", 2.4, loop=True)
    calm.bone(general.picture("calm tape", 536, 14, warning_tape("#fff6e6", "#19b5a5"), density=1.5),
              opacity=pulse(2.4, .55, .85))
    period = .7
    red = linear("#ff203000", "#ff2030c0", "#ff203000")
    haze = general.picture("haze", FIELD_WIDTH, 90, box(-FIELD_WIDTH / 2, -45, FIELD_WIDTH, 90, 0, red, "none"),
                           density=.3)
    sign = general.picture("sign", 44, 44, shape("M0-18L19 14H-19Z", SUN, INK, 3) + line("M0-7V3M0 9V9.1", INK, 4),
                           density=2)
    alarm = general.movement("endless_line_dead_dangerous", period, loop=True)
    alarm.bone(haze, opacity=pulse(period, .3, 1), scale_y=pulse(period, .5, 1))
    alarm.bone(general.picture("alarm tape", 536, 14, warning_tape("#ffe14a", "#f0323e"), density=1.5),
               scale_y=pulse(period, 1, 1.3))
    for side in (-1, 1):
        alarm.bone(sign, x=side * (FIELD_WIDTH / 2 - 24), y=-3, scale=pulse(period, .85, 1.15))


def multiplier_flashes():
    light = general.picture("light", 80, 80, glow(0, 0, 40, GOLD, core=WHITE))
    bar = general.movement("effect_bar_score", .8)
    bar.bone(light, scale_x=BAR_WIDTH / 55, scale_y=.7, opacity=[(0, 0), (.15, .9), (.8, 0)])
    bar.bone(light, x=[(0, -BAR_WIDTH / 2), (.5, BAR_WIDTH / 2)], opacity=[(0, 0), (.08, 1), (.45, 1), (.6, 0)])
    for i in range(7):
        twinkle(bar, "glint", BAR_WIDTH * (i / 6 - .5), (-1) ** i * 8, i * .07, .35, 1.1)
    icon = general.movement("effect_bar_x2x4x8", .7)
    flare(icon, general.picture("rays", 110, 110, rays(55, "#fff1b8", 10)), 0, .7, (.4, 1.2), turn=70)
    flare(icon, general.picture("ring", 84, 84, shock_ring(42, GOLD), density=1.5), 0, .45, (.4, 1.2))
    flare(icon, light, 0, .3, (1.1, .5))
    scatter(icon, ["glint"], 6, .05, .7, 46, inner=12, spin=120)


def bird():
    """It crosses the map from left to right, climbing. Drawn left of its place, it waits unseen at the map's edge."""
    period = .36
    body = (shape("M-12-2L-31-9-25 0-32 6-11 7Z", FEATHERS[2], INK, 1.8) + shape("M19-8L29-4 19 0Z", SUN, INK, 1.6)
            + shape("M-16 1C-12-7-2-7 2-8C6-18 22-15 21-3C21 14-8 17-16 1Z", shaded(FEATHERS), INK, 1.8)
            + shape("M-6 9Q8 9 12 1Q17 0 19 1C15 11 2 13-6 9Z", "#fff0cf", "none")
            + oval(13.5, -6.5, 2.2, 2.6, INK) + oval(13, -7.5, .8, .9, WHITE))
    feathers = "M6 0C10-12 0-24-14-28Q-15-22-11-19Q-17-18-12-12Q-16-9-7 0Z"
    move = general.movement("map_bird", period, loop=True)
    root = move.bone(x=-27, y=pulse(period, 2, -3), rotation=-10, scale_x=.85, scale_y=.85)
    far, near = (general.picture(name, 40, 62, shape(feathers, fill, INK, 1.8), density=2)
                 for name, fill in (("far wing", FEATHERS[2]), ("near wing", linear(WHITE, FEATHERS[1]))))
    move.bone(far, parent=root, x=4, y=-3, rotation=pulse(period, 18, -10), scale_y=pulse(period, .9, -.65))
    move.bone(general.picture("bird", 68, 36, body, density=2), parent=root)
    move.bone(near, parent=root, x=-2, scale_y=pulse(period, 1, -.85))


immortal_overlay()
same_colour_overlay()
danger_line()
multiplier_flashes()
bird()
