"""The boards that only the map shows: one for each mission, and the gift of tools."""
from art.ball_shapes import ball, special
from art.board_props import star_socket
from art.captives import caged, nested
from art.cast import dragon, fox, hatchling
from art.furniture import AMBER, BROWN, board, panel, ribbon, sunburst, well
from art.keepsakes import gold_star, present, stopwatch, trophy
from art.kit import (INK, RIBBON, SUN, at, box, clipped, dashed, glow, group, line, linear, oval, plain_text, shape,
                     sparkle, text)
from assetkit import frame

SHEET = "sprite_sheet_board_level"
WIDTH, HEIGHT = 440, 580
# The level's number is written almost on the board's top edge, so the ribbon under it overhangs.
OVERHANG = 44
NUMBER_AT = .985
# Where the scene puts each star, in shares of the board from its bottom left; then its radius and tilt.
STARS = ((.22, .75, 44, -14), (.5, .79, 54, 0), (.78, .75, 44, 14))
VIGNETTE = (-172, -80, 344, 160, 22)


def row(y, *colours):
    return "".join(at(36 * (i - (len(colours) - 1) / 2), y, ball(colour), .75)
                   for i, colour in enumerate(colours) if colour)


def arrow():
    return shape("M0-24L22 0H10V22H-10V0H-22Z", SUN, INK, 3)


def clear_the_top():
    gaps = "".join(dashed("5 6", oval(x, -44, 15, 15, "#ffffff20", "#ffffffc0", 2)) + sparkle(x, -44, 9, AMBER)
                   for x in (-36, 0, 36))
    return (box(-180, -90, 360, 28, 0, RIBBON) + glow(0, -44, 90, "#fff1b890") + gaps
            + row(-44, "red", "red", "blue", None, None, None, "green", "yellow", "yellow")
            + row(-13, "purple", "blue", None, None, None, None, "green", "purple")
            + at(0, 6, arrow()) + at(0, 52, ball("red"), .85) + at(-112, 78, fox("point", shadow=False), .56))


def free_the_dragon():
    places = {"wing": (-130, -42), "nail": (-136, 14), "tail": (130, -42), "heart": (136, 14), "head": (-96, 52)}
    return (glow(0, 0, 130, "#fff1b890") + at(0, 6, dragon(.6, "happy"), .52)
            + "".join(at(x, y, caged(name), .95) for name, (x, y) in places.items()))


def reach_the_score():
    bar = (box(-120, 36, 240, 24, 12, "#3a1233") + box(-116, 40, 190, 16, 8, SUN, "none")
           + at(118, 47, gold_star(23)))
    return (glow(0, -20, 130, "#fff1b880") + bar + text(0, 4, "+1000", 46, AMBER)
            + group((-126, -40, trophy(), 1.25), (124, -42, ball("blue"), .8), (-136, 8, ball("green"), .65),
                    (134, 6, ball("red"), .65)) + sparkle(-62, -52, 10) + sparkle(50, -56, 8))


def rescue_the_hatchlings():
    return (row(-80, *["blue", "blue", "yellow", "red", "red"] * 2)
            + row(-49, "green", "green", *[None] * 5, "purple", "purple")
            + glow(0, 8, 100, "#fff1b8a0") + at(-118, 0, nested("Red"), 1.4) + at(118, 0, nested("Blue"), 1.4)
            + at(0, 12, hatchling("Green", "happy", 1), 1.3) + sparkle(-62, 46, 9) + sparkle(66, -30, 10))


def beat_the_clock():
    shots = "".join(at(x, y, line("M-12 22L-24 44M2 24L-8 42", "#ffffff90", 3) + ball(colour), .75)
                    for x, y, colour in ((96, 34, "blue"), (132, -30, "red")))
    return (glow(0, 0, 120, "#fff1b890") + at(0, 2, stopwatch(), 2.8, 8) + shots
            + at(-108, 70, fox("worry", shadow=False), .75))


# the ribbon's colour, the title, two lines that explain it, the picture
MISSIONS = (
    ("blue", "Clear the top", ("Pop your way up and empty", "six places in the top row!"), clear_the_top),
    ("red", "Free the dragon", ("Cut loose all five parts", "to set the dragon free!"), free_the_dragon),
    ("purple", "Reach the score", ("Score enough for a star", "before your shots run out!"), reach_the_score),
    ("green", "Rescue the babies", ("Pop the balls that hold up", "the baby dragons!"), rescue_the_hatchlings),
    ("teal", "Time attack", ("Empty the whole top row", "before time runs out!"), beat_the_clock),
)


def mission_board(colour, title, explanation, picture):
    sockets = "".join(at(WIDTH * (x - .5), HEIGHT * (.5 - y), star_socket(radius), turn=tilt)
                      for x, y, radius, tilt in STARS)
    vignette = (box(*VIGNETTE, linear("#2a1e70", "#6c44ac"), "none") + clipped(box(*VIGNETTE, INK), picture())
                + box(*VIGNETTE, "none", INK, 3))
    words = "".join(plain_text(0, 149 + 27 * i, said, 23, BROWN) for i, said in enumerate(explanation))
    return (panel(WIDTH, HEIGHT, sunburst(0, -165, 190))
            + at(0, HEIGHT * (.5 - NUMBER_AT) + 8, ribbon(340, colour=colour))
            + sockets + text(0, -56, title, 36, AMBER, BROWN) + at(0, 40, vignette) + words)


def gift():
    """The tools, each with its count, over the box that they came in."""
    tools = (("star", 1, -132, 26), ("row", 1, -100, -72), ("hammer", 3, 0, -98), ("bomb", 1, 100, -72),
             ("changecolor", 1, 132, 26))
    return at(0, 54, present(), .95) + "".join(
        at(x, y, at(0, 0, special(name), 1.5) + text(0, 56, f"+{count}", 28, AMBER, BROWN))
        for name, count, x, y in tools)


def reward_board():
    return (board(460, 600, "A gift for you!", "purple", sunburst(0, -10, 220))
            + plain_text(0, -172, "Ten more levels reached!", 26, BROWN) + well(0, 138, 356, 40)
            + plain_text(0, 145, "3 hammers and 4 more tools", 22, BROWN))


for number, mission in enumerate(MISSIONS, 1):
    frame(SHEET, f"board_map_mission{number}.png", WIDTH + 2 * OVERHANG, HEIGHT + 2 * OVERHANG, mission_board(*mission),
          density=1.04, size=(WIDTH, HEIGHT))
for number, (_, _, size, lean) in enumerate(STARS, 1):
    frame(SHEET, f"star_mission{number}.png", 128, 128, at(0, 0, gold_star(size + 3), turn=lean), density=1.5)
frame(SHEET, "board_reward.png", 460, 600, reward_board(), density=1.04)
frame(SHEET, "avatar_ball_reward.png", 360, 290, gift(), density=1.25)
