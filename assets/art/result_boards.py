"""The boards that stop play: pause, leaving, the offer to go on, and the two endings."""
import random

from art.ball_shapes import ball
from art.board_props import amount, answers, broken_heart, inked_cloud, lines, meadow, price_tag, star_socket, twinkles
from art.cast import fox, hatchling
from art.furniture import BROWN, board, heart, panel, ribbon, sunburst, well
from art.keepsakes import gold_star, stopwatch
from art.kit import PLAIN_COLOURS, TONES, WOOD, at, box, line, linear, oval, plain_text, shaded, text
from assetkit import frame

SHEET, DENSITY = "sprite_sheet_board1", 1.125
RESULT_WIDTH, RESULT_HEIGHT = 520, 680
# across and up the win board, radius, turn
STARS = ((.28, .69, 52, -14), (.5, .73, 60, 0), (.72, .69, 52, 14))


def _result_y(share):
    return (.5 - share) * RESULT_HEIGHT


def _level_plaque(y):
    cords = line(f"M-44 {y - 60}V{y - 14}M44 {y - 60}V{y - 14}", "#8a4f22", 4)
    nails = "".join(oval(x, y, 3.6, 3.6, shaded("gold"), "#5a2a10", 1.2) for x in (-109, 109))
    return (cords + box(-120, y - 17, 240, 42, 16, "#6b341040", "none") + box(-120, y - 21, 240, 42, 16, WOOD)
            + line(f"M-104 {y - 16}H104", "#ffd9a099", 2) + nails)


def _confetti():
    rng = random.Random(12)
    return "".join(at(side * rng.uniform(150, 212), y + rng.uniform(-8, 8),
                      box(-6, -3, 12, 6, 2, TONES[rng.choice(PLAIN_COLOURS)][1], "none"), turn=rng.uniform(0, 180))
                   for y in (*range(-236, -190, 20), *range(-50, 90, 20)) for side in (-1, 1))


def _win():
    sockets = "".join(at((x - .5) * RESULT_WIDTH, _result_y(y), star_socket(radius), turn=turn)
                      for x, y, radius, turn in STARS)
    friends = (at(-128, 96, hatchling("Blue", "happy", .8), .72, -12)
               + at(128, 92, hatchling("Purple", "happy", .4), .72, 12))
    paper = (sunburst(0, -150, 330, count=16) + _confetti() + meadow(206) + _level_plaque(_result_y(.85)) + sockets
             + plain_text(0, -43, "Score", 26, BROWN) + well(0, 0, 270, 64) + friends)
    return board(RESULT_WIDTH, RESULT_HEIGHT, "Level cleared!", "red", paper)


def _rain_cloud():
    drops = line("".join(f"M{x} {y}l-4 12" for x, y in ((-34, 40), (-6, 44), (24, 40), (-22, 68))), "#4f8fe0", 5)
    return drops + inked_cloud("#e4e0f8", "#9a94cc", 3.5)


def _lost_life():
    return broken_heart(52) + text(70, 46, "-1", 44, linear("#ffffff", "#ffc4c4"), "#8f0f2e")


def _game_over():
    dusk = box(-260, -60, 520, 270, 0, linear("#8f82d800", "#8f82d866"), "none")
    paper = (dusk + meadow(180, "#8fd0a0", "#3f8f78", "#b4b8d8") + _level_plaque(_result_y(.82))
             + well(0, -62, 330, 192, 28) + at(-148, 80, _rain_cloud(), .74) + at(150, 72, _rain_cloud(), .6)
             + at(156, -212, _lost_life(), .46))
    return board(RESULT_WIDTH, RESULT_HEIGHT, "Game over", "purple", paper)


def _pause():
    captions = "".join(plain_text(x, y, words, 22, BROWN) for x, y, words in (
        (-52, -99, "Music"), (52, -99, "Map"), (-138, 64, "Sound"), (138, 64, "Retry"), (0, 113, "Resume")))
    cost = (well(0, 162, 372, 46) + at(-158, 163, heart(16))
            + plain_text(16, 168, "Retrying or leaving costs 1 life", 20, BROWN))
    return board(520, 480, "Paused", "blue", sunburst(0, 0, 250, "#8fd4ff") + captions + cost)


def _quit_level():
    w, h = 500, 460
    paper = (sunburst(0, -66, 170, "#ffb0a0") + at(-86, -2, fox("worry"), .98) + at(70, -66, _lost_life())
             + lines(0, 38, ["Leave this level?"], 30) + lines(0, 72, ["You will lose 1 life."], 24, "#c01e44")
             + answers(w, h, .2, "Leave", "Stay"))
    return w, h, board(w, h, "Giving up?", "red", paper)


def _offer():
    paper = (sunburst(0, 80, 240) + lines(0, -108, ["Keep playing for"], 30) + price_tag(-62, 3)
             + lines(0, -4, ["and get"], 24))
    return panel(468, 384, paper)


def _spare_balls():
    places = ((-19, -33), (19, -33), (-38, 0), (38, 0), (0, 0), (-19, 33), (19, 33))
    return "".join(at(x, y, ball(PLAIN_COLOURS[i % 5]), .82) for i, (x, y) in enumerate(places))


def _extra(picture, count, unit):
    return (at(-84, 0, picture, 1.15) + amount(84, 12, count, 76) + text(84, 54, unit, 34)
            + twinkles((-166, -44, 9), (0, -52, 7), (168, -40, 8)))


frame(SHEET, "board_gamewin.png", RESULT_WIDTH, RESULT_HEIGHT, _win(), density=DENSITY)
frame(SHEET, "board_gameover.png", RESULT_WIDTH, RESULT_HEIGHT, _game_over(), density=DENSITY)
frame(SHEET, "board_gameover_score.png", 120, 36, plain_text(0, 6, "Score", 26, BROWN), density=2)
frame(SHEET, "board_gameover_bestscore.png", 220, 36, plain_text(0, 5, "Best score", 22, "#7a35c4")
      + "".join(at(x, -2, gold_star(11)) for x in (-76, 76)), density=2)
frame(SHEET, "board_pause.png", 520, 480, _pause(), density=DENSITY)
frame(SHEET, "board_quit_level.png", *_quit_level(), density=DENSITY)
frame(SHEET, "board_outofbubble.png", 480, 404, _offer(), density=DENSITY)
for _kind, _title, _picture in (("ball", "Out of balls!", _extra(_spare_balls(), "+7", "balls")),
                                ("timer", "Time is up!", _extra(at(0, 0, stopwatch(), 2.55), "+20", "seconds"))):
    frame(SHEET, f"board_outofbubble_label_{_kind}.png", 520, 150, at(0, 14, ribbon(516, _title)), density=DENSITY)
    frame(SHEET, f"board_outofbubble_avatar_{_kind}.png", 380, 160, _picture, density=DENSITY)
for _number, (_, _, _radius, _turn) in enumerate(STARS, 1):
    frame("sprite_sheet1", f"star_win_{_number}.png", 140, 140, at(0, 0, gold_star(_radius + 3), turn=_turn),
          density=1.8)
