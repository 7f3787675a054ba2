"""The tutorial boards, and the hand that shows how to aim."""
from art import lesson_scenes as scenes
from art.ball_shapes import special
from art.board_props import lines
from art.captives import caged, nested
from art.cast import PART_NAMES
from art.effect_shapes import arrowhead, hand
from art.furniture import BROWN, leaf, panel, ribbon, well
from art.keepsakes import plume, stopwatch
from art.kit import (GOLD, INK, WHITE, at, box, clipped, faded, glow, line, linear, oval, plain_text, polar, radial,
                     shape, text)
from assetkit import BOTTOM, frame, text_width

SHEET = "sprite_sheet_board_tutorial"
WIDTH, HEIGHT = 480, 600
DENSITY = 1.05  # twelve boards fit the sheet
WINDOW_WIDTH, WINDOW_HEIGHT, WINDOW_TOP = 410, 290, -184
FOOTER = 236
TOOLS = ("hammer", "star", "row", "bomb", "changecolor")


def window(scene, field_width):
    """A view of a little field at dusk."""
    pane = (-WINDOW_WIDTH / 2, WINDOW_TOP, WINDOW_WIDTH, WINDOW_HEIGHT, 16)
    hills = (shape("M0 246Q60 196 150 236Q240 206 310 226Q370 196 410 216V290H0Z", "#5a4aa8", "none")
             + shape("M0 262Q120 244 220 264Q320 276 410 254V290H0Z", linear("#6fd05a", "#2f9e4a"), "none"))
    view = at(pane[0], pane[1], hills + at(0, 0, scene, WINDOW_WIDTH / field_width))
    return (at(0, 3, box(*pane, "#fffdf4", "none")) + box(*pane, linear("#2a1d6b", "#6a35a0", "#d8749e"), "none")
            + clipped(box(*pane, INK), view) + box(*pane, "none", INK, 3.5))


def goal(icons, words):
    """What the mission counts, and a word on it."""
    left = -(len(icons) * 42 + 8 + text_width(words, 23)) / 2
    return (well(0, FOOTER, 370, 52)
            + "".join(at(left + 20 + i * 42, FOOTER, icon, .84) for i, icon in enumerate(icons))
            + plain_text(left + len(icons) * 42 + 8, FOOTER + 8, words, 23, BROWN, "start"))


def tool_bar(tool):
    """Where the tool is found."""
    icons = "".join(at(i * 42 - 14, FOOTER, glow(0, 0, 36, GOLD, core=WHITE) + special(name), 1.1) if name == tool
                    else faded(.55, at(i * 42 - 14, FOOTER, special(name), .62)) for i, name in enumerate(TOOLS))
    return (well(0, FOOTER, 370, 52) + lines(-108, FOOTER - 3, ("Tap it in the", "bottom bar"), 19, leading=1) + icons)


def lesson(title, colour, scene, sentence, footer, field_width=scenes.NARROW):
    """The ribbon is short, which leaves the top right corner to the close button."""
    rows = sentence.split("\n")
    words = lines(0, 179 - 14.5 * len(rows), rows, 24)
    return (at(0, -4, panel(WIDTH - 14, HEIGHT - 14)) + window(scene, field_width) + words + footer
            + at(0, -248, ribbon(420, title, 40, colour)))


LESSONS = {
    "mission_clearontop": lesson(
        "Clear the top", "red", scenes.top_row(),
        "Empty 6 of the 11 places\nin the top row.\nEach one frees a feather!",
        goal([plume()], "Collect 6 feathers"), scenes.WIDE),
    "mission_rescuethebabydragon": lesson(
        "Rescue the babies", "red", scenes.rescue(), "Pop the balls that hold up\na baby dragon to set it free.",
        goal([nested(colour) for colour in ("Green", "Orange", "Purple")], "Rescue them!")),
    "mission_dragon": lesson(
        "Free the dragon", "red", scenes.dragon_parts(),
        "The dragon's five parts are\nshut in bubbles. Pop the balls\nthat hold them up!",
        goal([caged(part) for part in PART_NAMES], "Get all 5")),
    "mission_timeattack": lesson(
        "Time attack", "red", scenes.against_the_clock(), "Empty the whole top row\nbefore the time runs out!",
        goal([stopwatch()], "Watch the clock"), scenes.WIDE),
    "hammer": lesson("Hammer", "teal", scenes.hammer_blow(),
                     "Pick the hammer, then tap a ball\nto smash it. Even a rock!", tool_bar("hammer")),
    "ball_star": lesson("Star", "teal", scenes.star_flight(),
                        "The star flies straight through\nand pops the balls in its way.\nA wall stops it.",
                        tool_bar("star")),
    "ball_fire": lesson("Bomb", "teal", scenes.bomb_blast(),
                        "The bomb bursts where it hits\nand pops the balls around it.", tool_bar("bomb")),
    "ball_changecolor": lesson(
        "Rainbow", "teal", scenes.rainbow_hit(),
        "1. Shoot it into the field.\n2. Hit it with a ball to pop\nevery ball of that colour!",
        tool_bar("changecolor")),
    "ball_thunder": lesson("Thunder", "teal", scenes.thunder_strike(),
                           "Thunder pops the whole row\nin which the ball lands.", tool_bar("row")),
}
CLOSE_BUTTON_LEAVES = "".join(leaf(WIDTH / 2 - 14, 14 - HEIGHT / 2, 1.4, turn) for turn in (176, 96, 136))
for subject, drawing in LESSONS.items():
    frame(SHEET, f"board_tutorial_{subject}.png", WIDTH, HEIGHT, drawing + CLOSE_BUTTON_LEAVES, density=DENSITY)

FIRST_LESSON = lesson("How to play", "red", scenes.matching(),
                      "Drag to aim, let go to shoot.\nMatch 3 or more of a colour\nto pop them!",
                      box(-160, FOOTER - 24, 320, 48, 24, linear("#62e8d2", "#14a59c"))
                      + text(0, FOOTER + 8, "Tap anywhere to start", 24))
frame(SHEET, "board_tutorial.png", 450, 563, at(0, 0, FIRST_LESSON, 450 / WIDTH), density=DENSITY * WIDTH / 450)

# The hand swings 45 degrees each way about its picture's foot, which lies 0.9 of its height below the line's middle.
HAND_HEIGHT, FINGER_REACH = 190, 170


def aiming_arc():
    foot, swing = .9 * HAND_HEIGHT, 46
    path = "M{0:.1f} {1:.1f}A{4} {4} 0 0 1 {2:.1f} {3:.1f}".format(
        *polar(FINGER_REACH, -swing), *polar(FINGER_REACH, swing), FINGER_REACH)
    heads = "".join(at(*polar(FINGER_REACH, side * (swing + 3)), arrowhead(23), turn=side * (swing + 93))
                    for side in (-1, 1))
    return (at(0, foot, line(path, INK, 13) + line(path, GOLD, 7) + heads)
            + box(-204, -68, 408, 44, 22, INK + "c8", "none") + text(0, -38, "Drag to aim, let go to shoot", 27))


TOUCH = oval(0, 0, 17, 17, radial((.4, "#ffffff30"), (1, "#ffffffb0")), WHITE, 2)
frame(SHEET, "tutorial_line.png", 420, 160, aiming_arc(), density=1.25)
frame(SHEET, "tutorial_hand.png", 136, HAND_HEIGHT, at(0, -FINGER_REACH, TOUCH + at(0, -2, hand(), .95)), BOTTOM, 1.5)
