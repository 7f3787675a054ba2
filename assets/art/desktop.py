"""What the desktop host shows in place of a phone's video, leaderboard, sharing and store, and what it tells of
the player's progress."""
from art.board_props import FADED_BROWN, lines, twinkles
from art.cast import fox, hatchling
from art.furniture import board, coin, round_button, sunburst, well
from art.keepsakes import trophy
from art.kit import GLOSS, INK, PAPER, SUN, WOOD, at, box, faded, oval, text
from assetkit import frame

SHEET, DENSITY = "sprite_sheet_desktop", 1.5
BOARD_WIDTH, BOARD_HEIGHT = 520, 600


def _down(share):
    """Where on a board the host puts something at this share of its height."""
    return (.5 - share) * BOARD_HEIGHT


def _intermission():
    paper = (twinkles((-168, -150, 11), (172, -128, 9), (-186, -40, 7), (182, -24, 12))
             + oval(0, 44, 84, 12, "#6b341033") + lines(0, 104, ["Take a little break"], 32)
             + lines(0, 136, ["and 1 gold is yours."], 24) + well(0, _down(.2), 352, 44)
             + lines(0, 240, ["Esc skips it, but earns nothing."], 20, FADED_BROWN))
    return board(BOARD_WIDTH, BOARD_HEIGHT, "Intermission", "teal", paper)


def _leaderboard():
    paper = (sunburst(0, -84, 240) + oval(0, 12, 70, 10, "#6b341033") + at(0, -78, trophy(), 4.6)
             + at(-152, -36, hatchling("Green", "happy"), 1.1, -10) + at(152, -36, hatchling("Orange"), (-1.1, 1.1), 10)
             + twinkles((-122, -156, 11), (128, -148, 9)) + lines(0, 66, ["Your best endless score"], 28)
             + well(0, _down(.3), 320, 72) + lines(0, 190, ["Kept on this computer only."], 20, FADED_BROWN))
    return board(BOARD_WIDTH, BOARD_HEIGHT, "Leaderboard", "purple", paper) + at(0, 256, round_button(42, "red", "close"))


def _notice(icon, headline, reason):
    return (box(-250, -44, 500, 100, 34, "#1a0b3366", "none") + box(-250, -52, 500, 100, 34, WOOD, INK, 4)
            + box(-240, -42, 480, 80, 25, PAPER, "#5a2a10", 2.5) + at(-196, -2, round_button(32, "blue", icon))
            + lines(-150, -6, [headline], 26, anchor="start") + lines(-150, 22, [reason], 20, FADED_BROWN, "start"))


for _name, _width, _height, _drawing in (
        ("intermission", BOARD_WIDTH, BOARD_HEIGHT, _intermission()),
        ("leaderboard", BOARD_WIDTH, BOARD_HEIGHT, _leaderboard()),
        ("rays", 320, 320, sunburst(0, 0, 160)),
        ("fox", 260, 250, at(0, 102, fox("cheer", shadow=False), 1.5)),
        ("coin", 76, 76, coin(35) + text(0, 9, "+1", 28)),
        ("bar", 344, 38, box(-170, -17, 340, 34, 17, SUN, "#b85c00", 2) + faded(.6, box(-160, -13, 320, 12, 6, GLOSS, "none"))),
        ("notice_share", 510, 116, _notice("share", "Nothing was shared", "Sharing needs a phone.")),
        ("notice_store", 510, 116, _notice("cart", "No store to open", "Store pages need a phone.")),
        ("notice_damaged", 510, 116, _notice("information", "Your save was damaged", "The game starts afresh.")),
        ("notice_not_saving", 510, 116, _notice("close", "Progress won't be saved", "Its folder cannot be written.")),
        ("notice_not_saving_file", 510, 116, _notice("close", "Progress won't be saved", "Its file cannot be written.")),
        ("notice_not_saving_held", 510, 116,
         _notice("close", "Progress won't be saved", "Another program is using it.")),
        ("notice_not_saving_locks", 510, 116,
         _notice("close", "Progress won't be saved", "Its file cannot be locked here.")),
        ("notice_not_saving_appeared", 510, 116,
         _notice("close", "Progress won't be saved", "A save appeared: restart to play it.")),
        ("notice_saving_later", 510, 116,
         _notice("retry", "Progress not saved yet", "The game tries again as you play.")),
        ("notice_running", 510, 116, _notice("play", "Vossary is already open", "Play on in its other window."))):
    frame(SHEET, f"desktop_{_name}.png", _width, _height, _drawing, density=DENSITY)
