"""Little fields that show a rule at work, in the field's own units with the origin at its top left.

A field is rows of signs: a colour's initial is a ball and its capital a marked one, "o" is where a shot lands,
"*" a ball that bursts and "." an empty cell.
"""
import math
import random

from art.ball_shapes import ball, special
from art.captives import caged, nested
from art.cast import dragon, fox, hatchling
from art.effect_shapes import arrowhead, bang, glint, hand, lightning, splinter, zigzag
from art.keepsakes import plume, stopwatch
from art.kit import (GOLD, INK, PLAIN_COLOURS, TONES, WHITE, at, box, dashed, faded, glow, line, linear, oval, polar,
                     shape, star, text)

CELL, ROW_HEIGHT = 48, 42
NARROW, WIDE = 9 * CELL, 11 * CELL  # a close-up, and the whole field
SHOOTER = (NARROW / 2, 268)


MARK = glow(0, 0, 40, "#fff1b8") + shape(star(32, .78, 12), GOLD, WHITE, 2)
SIGNS = {".": "", "o": dashed("7 8", oval(0, 0, 21, 21, "#ffffff28", WHITE, 3)),
         "*": bang(25, ("#ff9d2e", GOLD, WHITE), 2),
         "k": special("rock"), "w": at(0, 0, special("changecolor"), 1.15), "h": nested("Green"), "d": caged("head"),
         "t": caged("wing"), **{colour[0]: ball(colour) for colour in PLAIN_COLOURS},
         **{colour[0].upper(): MARK + ball(colour) for colour in PLAIN_COLOURS}}


def cell(row, column):
    return CELL * (column + .5 + row % 2 / 2), 27 + ROW_HEIGHT * row


def field(*rows):
    cells = [(sign.isupper() or sign == "*", cell(r, c), sign)
             for r, row in enumerate(rows) for c, sign in enumerate(row)]
    return "".join(at(*place, SIGNS[sign]) for _, place, sign in sorted(cells))


def aim(start, end, colour=WHITE):
    """A dotted arrow that stops short of the balls at both its ends."""
    turn, length = math.degrees(math.atan2(end[0] - start[0], start[1] - end[1])), math.dist(start, end)
    dots = "".join(oval(0, -d, 4.5, 4.5, colour, INK, 1.6) for d in range(round(length) - 60, 28, -17))
    return at(*start, dots + at(0, 38 - length, arrowhead(15)), turn=turn)


def shot(loaded, target):
    return aim(SHOOTER, target) + at(*SHOOTER, faded(.7, glow(0, 0, 44, "#fff1b8")) + loaded, 1.1)


def teacher(pose="point", x=84, y=302, scale=.82):
    return at(x, y, fox(pose), scale)


def falling(x, y, colour, turn):
    return (line(f"M{x - 11} {y - 28}v-14M{x} {y - 32}v-22M{x + 11} {y - 28}v-12", "#ffffff80", 3)
            + at(x, y, ball(colour), 1, turn))


def step_number(x, y, number):
    return oval(x, y, 15, 15, linear("#62e8d2", "#14a59c"), INK, 2.5) + text(x, y + 7.5, number, 21)


def matching():
    return (field("bbyygppbb", "gyyRRpgy", "gg..o.byy") + teacher() + shot(ball("red"), cell(2, 4))
            + at(262, 186, hand(), .72, -32))


def top_row():
    freed = "".join(at(*cell(0, 3 + i), faded(.6, glow(0, 0, 30, GOLD)) + plume(i / 6), 1.05)
                    + step_number(cell(0, 3 + i)[0], 74, i + 1) for i in range(6))
    return (field("bby......gg", "bp.......r", "pp........r", "y") + freed + falling(236, 200, "red", -20)
            + falling(306, 250, "blue", 15) + falling(372, 188, "yellow", 30) + teacher("cheer", 104, 366, 1))


def rescue():
    return (field("ggyBBprry", "yy.Bo.pr", "r..h....g") + teacher() + shot(ball("blue"), cell(1, 4))
            + at(346, 218, faded(.8, glow(0, 0, 70, GOLD)) + hatchling("Orange", "happy", 1), 1.1, 10)
            + at(296, 176, glint(11)) + at(398, 256, glint(9)))


def dragon_parts():
    return (field("ppbGGyrrb", "yb.Go.ry", "b..d...t.") + teacher() + shot(ball("green"), cell(1, 4))
            + at(338, 228, faded(.7, glow(0, 0, 150, GOLD)) + dragon(.6, "happy"), .48))


def hammer_blow():
    x, y = cell(2, 4)
    chips = "".join(at(x + dx, y + dy, splinter(9, TONES["rock"], i)) for i, (dx, dy) in
                    enumerate(polar(50, turn) for turn in (130, 175, 215, 255, 310)))
    return (field("rrbbgyypp", "ygbkkkpr", "yggk.kbrr", "..pp.bb.") + at(x, y, bang(46, ("#ff9d2e", GOLD, WHITE)))
            + at(x, y, special("rock_break")) + chips + at(x + 66, y - 6, special("hammer"), (-2.4, 2.4), -22)
            + at(x + 8, y + 34, hand(), .8, -14) + teacher())


def star_flight():
    start, tip = cell(6, 3), cell(0, 6)
    wake = shape(f"M{start[0]} {start[1]}L{tip[0] - 24} {tip[1]}l42 22Z", linear("#fff1b8", "#ffd84a30"), "none")
    return (wake + field("rrbbgy.pp", "ygbrr*pr", "yggpb*brr", "..pp*yb.") + teacher(x=64) + aim(cell(7, 2), cell(3, 4))
            + at(*tip, glow(0, 0, 46, GOLD) + special("star"), 1.15))


def against_the_clock():
    return (box(3, 1, WIDE - 6, 52, 26, "#ffd84a50", GOLD, 3.5) + field("....RRR....", ".....o")
            + aim((264, 330), cell(1, 5)) + at(264, 330, ball("red"), 1.1) + falling(150, 150, "green", -20)
            + at(420, 236, faded(.6, glow(0, 0, 36, GOLD)) + stopwatch(), 3.2, 10) + teacher("point", 104, 366, 1))


def bomb_blast():
    x, y = cell(2, 4)
    reach = dashed("7 8", oval(x, y, 106, 106, "#ff8a1f55", GOLD, 4))
    return (field("rrbbgyypp", "ygbrrgpr", "yggp.bbrr", "bpp...yg") + reach
            + at(x, y, bang(74, ("#ff7326", GOLD, WHITE)) + at(0, 0, special("bomb"), 1.3))
            + aim((x, 320), (x, y + 30)) + teacher())


def rainbow_hit():
    return (field("GrbbGyyrp", "ypbrrpGr", "yyGbbwbrr") + step_number(292, 146, 1) + teacher()
            + shot(ball("green"), cell(2, 5)) + step_number(260, 272, 2))


def thunder_strike():
    x, y = cell(2, 4)
    stroke = lightning(zigzag((0, y), (NARROW, y), 18, 15, random.Random(4)), 5)
    return (field("rrbbgyypp", "ygbrrgpr", "yggp.bbrr") + stroke
            + at(x, y, glow(0, 0, 48, "#6fdcff") + special("row"), 1.2) + aim((x, 320), (x, y + 6)) + teacher())
