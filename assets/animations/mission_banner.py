"""The banner that opens a level: a medal, the mission's name on a ribbon, and what to do."""
from animations.effect_motion import pop, scatter, twinkle
from art.ball_shapes import ball
from art.cast import dragon, hatchling
from art.effect_shapes import flying_star, glint, rays
from art.furniture import BROWN, arched_text, panel, ribbon
from art.icons import symbol
from art.keepsakes import gold_star, plume, stopwatch
from art.kit import INK, SUN, at, oval, plain_text, radial, shape, star
from assetkit import Armature

DURATION, LEAVE = 2.2, 1.95
RIBBON_WIDTH, TITLE_SIZE = 560, 46
MEDAL_Y, CARD_Y = -118, 70

MISSIONS = {
    "Endless": ("Endless", "Keep the balls above the line!",
                at(0, -12, symbol("endless", INK), 2.1) + at(-36, 34, ball("red"), .72)
                + at(0, 42, ball("yellow"), .72) + at(36, 34, ball("green"), .72)),
    "clear_all_top": ("Clear the top", "Empty 6 places in the top row",
                      at(0, 0, plume(), 3)),
    "free_the_dragon": ("Free the dragon", "Cut loose all 5 dragon parts", at(0, 6, dragon(.7), .6)),
    "reach_the_score": ("Reach the score", "Score enough to earn a star",
                        at(-42, 18, gold_star(30), turn=-20) + at(42, 18, gold_star(30), turn=20)
                        + at(0, -4, gold_star(52))),
    "rescuse_the_baby_dragon": ("Rescue the babies", "Cut the baby dragons loose",
                                at(-50, 16, hatchling("Orange", "happy"), .9, -16)
                                + at(50, 16, hatchling("Purple"), .9, 16)
                                + at(0, -4, hatchling("Green", flap=1), 1.35)),
    "time_attack": ("Time attack", "Empty the top row in time", at(0, 0, stopwatch(), 2.7, 8)),
}

banner = Armature("Taskboard", (RIBBON_WIDTH, 420))
banner.picture("rays", 440, 440, rays(220, "#ffe98a", 14), density=.5)
banner.picture("medal", 200, 200, shape(star(95, .88, 18), SUN, INK, 4)
               + oval(0, 0, 74, 74, radial("#b08af0", "#4d2aa0", centre=(.45, .4), radius=.6), INK, 3.5), density=1.25)
banner.picture("card", 480, 170, panel(468, 144), density=1.25)
banner.picture("ribbon", RIBBON_WIDTH, 130, ribbon(RIBBON_WIDTH), density=1.25)
banner.picture("star", 40, 40, flying_star(17), density=1.5)
banner.picture("glint", 44, 44, glint(21), density=1.5)


def announce(name, title, task, emblem):
    move = banner.movement(name, DURATION)
    root = move.bone(scale=pop(0, LEAVE, DURATION))
    medal = move.bone(parent=root, y=[(.05, 0), (.4, MEDAL_Y, "back")], scale=[(.05, .3), (.4, 1, "back")])
    move.bone("rays", parent=medal, rotation=[(0, 0), (DURATION, 50)])
    scatter(move, ["star"], 10, .25, 1.3, 230, inner=60, fall=70, spin=260, parent=medal)
    move.bone("medal", parent=medal, rotation=[(0, -40), (DURATION, 20, "out")])
    card = move.bone("card", parent=root, y=[(.1, 20), (.4, CARD_Y, "back")], scale_y=[(.1, .2), (.4, 1, "back")])
    move.bone(banner.picture(f"{name} task", 440, 60, plain_text(0, 9, task, 26, BROWN), density=1.5), parent=card, y=8)
    band = move.bone("ribbon", parent=root, scale_x=[(0, .4), (.3, 1, "out")])
    lettering = arched_text(title, TITLE_SIZE, 15 / (RIBBON_WIDTH / 2 - 46) ** 2)
    move.bone(banner.picture(f"{name} title", 480, 110, lettering, density=1.25), parent=band, y=6,
              scale=[(.1, .4), (.38, 1, "back")])
    move.bone(banner.picture(f"{name} emblem", 220, 190, emblem, density=1.25), parent=medal, y=-4,
              scale=[(.2, 0), (.45, 1, "back")],
              rotation=[(.4, 0), (.8, -5, "inout"), (1.4, 5, "inout"), (2, -3, "inout")])
    for i, (x, y) in enumerate(((-62, -178), (215, -22), (-222, 20), (70, -150))):
        twinkle(move, "glint", x, y, .5 + i * .3, .5, parent=root)


for movement, wording in MISSIONS.items():
    announce(movement, *wording)
