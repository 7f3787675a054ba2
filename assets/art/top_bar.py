"""The bar across the top of the play screen: score, stars, mission and multiplier."""
from art import keepsakes
from art.ball_shapes import MEDAL_TONES, special
from art.cast import dragon_part, hatchling
from art.kit import BRASS, INK, RIBBON, SUN, at, box, clipped, line, linear, oval, shape, text
from assetkit import TOP_LEFT, frame

SHEET = "processingBatchNode"
WELL = linear("#2a0c2c", "#5c1638")


def banner():
    """Opaque down to 57, where the field begins."""
    lattice = "".join(line(f"M{x} 0l52 52m0-52l-52 52", "#ffffff12", 1.5) for x in range(-26, 576, 26))
    studs = "".join(oval(x, 54.5, 1.4, 1.4, "#b85c00") for x in range(12, 576, 24))
    return (box(0, 56, 576, 8, 0, linear("#14082e90", "#14082e00"), "none") + box(0, 0, 576, 54, 0, RIBBON, "none")
            + lattice + box(0, 0, 576, 14, 0, linear("#ffffff40", "#ffffff00"), "none")
            + box(-4, 51, 584, 7, 0, SUN, INK, 1.8) + studs
            + box(11, 9.5, 126, 35, 15, "#ffb0b080", "none") + box(11, 8, 126, 35, 15, WELL, "#6b0f30", 1.5))


def score_fill():
    body = box(-91, -7, 182, 14, 7, linear("#d9ff9a", "#5fdc4a", "#1f9e45"), "none")
    stripes = "".join(shape(f"M{x} 7l10-14h7l-10 14Z", "#ffffff38", "none") for x in range(-98, 92, 15))
    return body + clipped(body, stripes) + line("M-85-3.8H85", "#ffffffa0", 2)


def multiplier(times):
    light, body, shade = MEDAL_TONES[times]
    return (box(-40, -14, 98, 28, 14, linear(light, body, shade), INK, 2) + text(23, 6, "score", 18)
            + at(-36, 0, special(f"x{times}"), 1.02))


MISSIONS = {"clearontop": at(0, 0, keepsakes.plume(), .98), "timer": at(0, 0, keepsakes.stopwatch(), .9),
            "dragon": at(0, 0, dragon_part("head"), 1.12), "rescueanimal": at(2, 0, hatchling("Green"), .54)}

frame(SHEET, "board_red_top.png", 576, 64, banner(), TOP_LEFT, 1.5)
frame(SHEET, "progress_bar_ontop.png", 196, 28,
      box(-96, -12, 192, 24, 12, BRASS, INK, 2) + box(-92.5, -8.5, 185, 17, 8.5, WELL, "#7a3a00", 1), density=2)
frame(SHEET, "fuel_progress_bar_ontop.png", 182, 14, score_fill(), density=2)
frame(SHEET, "star_empty_onprogressbar.png", 34, 34, keepsakes.empty_star(15), density=2)
frame(SHEET, "star_fill_onprogressbar.png", 34, 34, keepsakes.gold_star(16), density=2)
for factor in MEDAL_TONES:
    frame(SHEET, f"icon_x{factor}_score.png", 124, 60, at(0, -2, multiplier(factor)), density=2)
# The bar's middle is that of its picture, which includes the shadow: the icons sit a little higher.
for mission, icon in MISSIONS.items():
    frame(SHEET, f"object_mission_{mission}.png", 56, 62, at(0, -5, icon), density=2)
frame(SHEET, "object_mission_requiredscore.png", 46, 52, at(-3.5, -4, keepsakes.trophy(), .92), density=2)
