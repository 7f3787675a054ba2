"""What the home menu opens: the quit and rate boards, the help and about pages, and their titles."""
from art.ball_shapes import ball, iced, special
from art.board_props import FADED_BROWN, amount, answers, lines, meadow
from art.captives import NIGHT, caged, nested
from art.cast import fox, hatchling
from art.furniture import BROWN, board, leaf, panel, ribbon, sunburst
from art.home.title import logo
from art.home_buttons import CAPTION_SIZE, caption
from art.keepsakes import gold_star
from art.kit import at, box, line, oval, plain_text, shaded
from assetkit import frame

BOARD_SHEET, PAGE_SHEET = "sprite_sheet_board_start_menu", "sprite_sheet_pakrit"
BOARD_WIDTH, BOARD_HEIGHT = 500, 460
HELP_WIDTH, HELP_HEIGHT = 564, 564
ABOUT_WIDTH, ABOUT_HEIGHT = 500, 1000
HEADING = "#c01e44"

SPECIAL_BALLS = (
    (special("bomb"), "Bomb", "Hit it to blast the", "balls around it."),
    (special("row"), "Thunder", "Hit it to clear its", "whole row."),
    (special("changecolor"), "Rainbow", "Hit it to pop the balls", "of your shot's colour."),
    (special("makesamecolor"), "Palette", "Paints nearby balls in", "your shot's colour."),
    (special("star"), "Star", "A tool that pops the", "balls in its path."),
    (special("powershoot"), "Power shot", "Fill the power bar to", "drill in and explode."),
    (special("x2"), "×2, ×4, ×8", "Drop one in Endless", "to multiply points."),
    (special("transparent"), "Bubble", "Pops at a touch, and", "your shot flies on."),
    (iced("purple"), "Ice", "Match it, or hit next", "to it to break the ice."),
    (special("rock"), "Rock", "Breaks in two hits and", "eats unmatched shots."),
    (special("black"), "Soot", "Matches no colour.", "Drop it or blast it."),
    (special("immortal"), "Armour", "Like soot, but stops", "stars and power shots."),
    (special("tornado"), "Tornado", "Swallows your shot.", "Drop it or blast it."),
    (special("hammer"), "Hammer", "A tool: tap a ball", "to smash it."),
    (nested("Green"), "Baby dragon", "Cut it loose from", "the top to rescue it."),
    (caged("head"), "Dragon part", "Drop all five to free", "the dragon."),
)
CREDITS = (
    ("Made by", ("the Vossary developers",), ()),
    ("Lettering", ("Cherry Bomb",), ("by satsuyako and the", "Cherry Bomb Project Authors", "SIL Open Font License")),
    ("Instruments", ("MuseScore General soundfont",),
     ("by S. Christian Collins, Frank Wen,", "Michael Cowgill and others", "MIT License")),
    ("Built with", ("SDL2, Box2D, RapidJSON,", "pugixml, zlib, SQLite, libcurl"), ()),
)


def _quit_game():
    paper = (sunburst(0, -60, 200, "#8fd4ff") + at(-8, 6, fox("wave"), 1.04)
             + at(-124, -70, hatchling("Red", "open", .6), .7, -10) + at(126, -62, hatchling("Green", "wink"), .7, 10)
             + lines(0, 58, ["Do you want to quit the game?"], 25)
             + answers(BOARD_WIDTH, BOARD_HEIGHT, .2, "Quit", "Stay"))
    return board(BOARD_WIDTH, BOARD_HEIGHT, "Leaving already?", "blue", paper)


def _rate_game():
    stars = "".join(at(78 * i, -92 + 6 * i * i, gold_star(44 - 4 * abs(i)), turn=10 * i) for i in (-2, 2, -1, 1, 0))
    paper = (sunburst(0, -80, 240) + stars + lines(0, 0, ["Enjoyed Vossary?"], 30)
             + lines(0, 36, ["Rate it in the store", "to help other players find it."], 21, FADED_BROWN)
             + answers(BOARD_WIDTH, BOARD_HEIGHT, .2, "Rate", "Quit"))
    return board(BOARD_WIDTH, BOARD_HEIGHT, "Rate us!", "purple", paper)


def _help_entry(picture, name, *use):
    """The picture lies on a night-blue disc, as it does in play: clear balls would vanish on paper."""
    return (oval(0, 0, 25, 25, shaded(NIGHT)) + at(0, 0, picture, .93)
            + plain_text(32, -11, name, 17.5, HEADING, "start") + lines(32, 5.5, use, 16, BROWN, "start", .97))


def _help():
    top, pitch = -173, 55.5
    stripes = "".join(box(-270, top + pitch * (row - .5), 540, pitch, 0, "#e0a85c2e", "none") for row in range(0, 8, 2))
    entries = "".join(at(-219 + 248 * (i % 2), top + pitch * (i // 2), _help_entry(*entry))
                      for i, entry in enumerate(SPECIAL_BALLS))
    trio = "".join(at(x, y, ball("red"), .5) for x, y in ((-227, -236), (-204, -236), (-215.5, -216)))
    rule = (plain_text(-176, -232, "Aim, let go, and match 3 or more to pop them.", 18, BROWN, "start")
            + plain_text(-176, -210, "Balls cut off from the top fall and score.", 18, BROWN, "start"))
    return at(0, -4, panel(HELP_WIDTH - 8, HELP_HEIGHT - 14, stripes + trio + rule + entries))


def _divider(y):
    return (line(f"M-130 {y}H-36M36 {y}H130", "#d9a967", 2.5) + leaf(-3, y, .7, 180) + leaf(3, y, .7, 0)
            + oval(0, y, 4, 4, shaded("gold"), BROWN, 1.2))


def _credits(y):
    body = ""
    for heading, names, small_print in CREDITS:
        body += _divider(y) + lines(0, y + 38, [heading], 22, HEADING) + lines(0, y + 68, names, 25)
        y += 70 + 30 * len(names)
        body += lines(0, y - 4, small_print, 18, FADED_BROWN)
        y += 22 * len(small_print) + 6
    return body


def _about():
    paper = (sunburst(0, -410, 240) + at(0, -374, logo(), .72)
             + _credits(-300) + meadow(438)
             + amount(0, 324, "Thanks for playing!", 32) + at(0, 462, fox("wink"), .85)
             + at(-104, 420, hatchling("Yellow", "happy"), .66) + at(104, 420, hatchling("Blue", "happy", .7), .66))
    return at(0, -4, panel(ABOUT_WIDTH - 8, ABOUT_HEIGHT - 14, paper))


frame(BOARD_SHEET, "board_quit_game.png", BOARD_WIDTH, BOARD_HEIGHT, _quit_game(), density=1.2)
frame(BOARD_SHEET, "board_rate_game.png", BOARD_WIDTH, BOARD_HEIGHT, _rate_game(), density=1.2)
frame(PAGE_SHEET, "content_help.png", HELP_WIDTH, HELP_HEIGHT, _help(), density=1.45)
frame(PAGE_SHEET, "content_about.png", ABOUT_WIDTH, ABOUT_HEIGHT, _about(), density=1.15)
for _name, _title, _colour in (("help", "How to play", "teal"), ("about", "About", "blue"),
                               ("moregame", "More games", "purple")):
    frame(PAGE_SHEET, f"tittle_{_name}.png", 440, 124, at(0, -14, ribbon(436, _title, 44, _colour)), density=1.25)
for _name, _button in (("endless", "endless"), ("worldmap", "world")):
    frame(PAGE_SHEET, f"tittle_{_name}.png", *CAPTION_SIZE, caption(_button), density=1.6)
