"""The boards that sell for gold, or say why they cannot; the map shows some of them too."""
from art.ball_shapes import special
from art.board_props import FADED_BROWN, amount, coin_stack, inked_cloud, lines, price_tag, twinkles
from art.cast import fox
from art.furniture import BROWN, board, coin, heart, sunburst, well
from art.icons import STRIKE, symbol
from art.keepsakes import present
from art.kit import GLOSS, INK, SUN, WOOD, at, box, faded, line, linear, oval, plain_text, text
from assetkit import frame, picture_file

SHEET, DENSITY = "sprite_sheet_board2", 1.125
SHOP_WIDTH, SHOP_HEIGHT = 540, 640
# up the shop board, tools, gold
PACKS = ((.509, 2, 2), (.373, 5, 4), (.237, 10, 8))
TOOLS = {
    "hammer": ("hammer", "Hammer", ("Tap a ball to", "smash it.")),
    "specialstar": ("star", "Star", ("Pops the balls", "in its path.")),
    "explorerow": ("row", "Thunder", ("Clears the row", "where it lands.")),
    "bomb": ("bomb", "Bomb", ("Blasts the balls", "around it.")),
    "changecolor": ("changecolor", "Rainbow", ("Place it, then hit it", "to pop one colour.")),
}
VIDEO_CARD = (-212, -56, 424, 112, 26)


def _pack_row(share, tools, gold):
    y = (.5 - share) * SHOP_HEIGHT
    return (well(0, y, 466, 76) + amount(-146, y + 14, f"×{tools}", 44, "start")
            + plain_text(-32, y + 8, "for", 22, FADED_BROWN) + at(18, y, coin(20))
            + plain_text(45, y + 10, f"{gold} gold", 32, BROWN, "start"))


def _shop():
    paper = sunburst(-116, -142, 190) + "".join(_pack_row(*pack) for pack in PACKS)
    return board(SHOP_WIDTH, SHOP_HEIGHT, "Tool shop", "teal", paper, margin=6)


def _tool_on_show(picture, name, use):
    return (at(-132, 0, special(picture), 2.6) + twinkles((-200, -50, 8), (-66, 52, 7))
            + amount(76, -16, name, 46) + lines(76, 20, use, 23))


def _buy_life():
    paper = (sunburst(0, -88, 230, "#ffb0a0") + at(0, -86, heart(76)) + text(0, -72, "+1", 58, edge="#8f0f2e")
             + twinkles((-104, -132, 12), (108, -60, 10), (96, -140, 7), (-92, -46, 7))
             + lines(0, 20, ["Buy 1 life for"], 28) + price_tag(64, 2)
             + lines(0, 126, ["A life also comes back every 30 minutes."], 18, FADED_BROWN))
    return board(520, 520, "Extra life", "red", paper)


def _lives_full():
    hearts = "".join(at(76 * i, -72 + 6 * i * i, heart(38 - 2 * abs(i)), turn=9 * i) for i in (-2, 2, -1, 1, 0))
    paper = (sunburst(0, -60, 230, "#ffb0a0") + hearts + lines(0, 20, ["You have all 5 lives."], 30)
             + lines(0, 54, ["No gold was spent."], 22, FADED_BROWN))
    return board(480, 410, "Lives are full", "red", paper)


def _bought():
    paper = (sunburst(0, -50, 220) + at(-76, 18, fox("cheer"), .98) + at(74, -38, present())
             + twinkles((-160, -86, 10), (150, -84, 11), (-150, -10, 6)) + lines(0, 62, ["Purchase complete!"], 30))
    return board(480, 430, "Thank you!", "green", paper)


def _no_internet():
    waves = line("M-27-4Q0-28 27-4M-16 6Q0-8 16 6", "#6f78b8", 6) + oval(0, 15, 4.5, 4.5, "#6f78b8")
    paper = (sunburst(0, -60, 200, "#8fd4ff") + at(0, -56, inked_cloud(width=2.4) + at(0, -1, waves + STRIKE, .9), 1.4)
             + lines(0, 32, ["Free gold needs the internet."], 25)
             + lines(0, 66, ["Check your connection and try again."], 20, FADED_BROWN))
    return board(480, 420, "No connection", "blue", paper)


def _hoard():
    return (oval(0, 10, 76, 12, "#6b341033") + coin_stack(2, -6, 7) + coin_stack(-38, 2, 4) + coin_stack(40, 2, 2)
            + at(8, -6, coin(22), turn=12))


def _free_gold():
    paper = (sunburst(0, 150, 260) + lines(0, 26, ["Watch it to the end", "and the gold is yours."], 26)
             + at(-136, 164, _hoard()) + at(136, 164, _hoard(), (-.9, .9)) + at(0, 112, coin(30), turn=-10)
             + twinkles((-186, 96, 9), (178, 104, 10), (-48, 96, 7), (50, 124, 6)))
    return board(520, 480, "Free gold", "teal", paper)


def _video_screen():
    holes = "".join(box(x, y, 8, 6, 1.5, "#fff6e6", "none") for x in range(-36, 36, 16) for y in (-32, 26))
    return (box(-46, -37, 92, 74, 10, "#43308c") + holes + box(-39, -22, 78, 44, 6, SUN, INK, 2)
            + at(-1, 0, symbol("play", "#8a3d00"), .62))


def _video_card(pressed):
    face = (box(*VIDEO_CARD, linear("#8fe0ff", "#2f9cf0", "#1f72d8"))
            + faded(.4, box(-200, -50, 400, 36, 18, GLOSS, "none")) + at(-148, 0, _video_screen())
            + text(-86, -12, "Watch a video", 28, anchor="start") + at(-66, 21, coin(19))
            + amount(-40, 32, "+1 gold", 32, "start"))
    if pressed:
        face += box(*VIDEO_CARD, INK + "55", "none")
    return at(0, 5, box(*VIDEO_CARD, "#15419c")) + at(0, 4 if pressed else -2, face)


def _video_card_waiting():
    dots = "".join(at(0, 0, oval(0, -22, 3 + i * .45, 3 + i * .45, "#ffffff"), turn=45 * i) for i in range(8))
    return (at(0, 5, box(*VIDEO_CARD, "#463a70")) + at(0, -2, box(*VIDEO_CARD, linear("#b4aad4", "#7a6ca8")))
            + at(-152, -2, dots) + text(-102, -8, "No video yet", 30, anchor="start")
            + plain_text(-102, 26, "Please try again soon.", 20, "#ffffff", "start"))


def _gold_counter():
    """The number stands in the middle, so the coin hangs off to its left."""
    return (box(-66, -25, 136, 50, 24, WOOD) + box(-60, -19, 123, 38, 18, linear("#2b1747", "#4a2a6b"), "#5a2a10", 2)
            + at(-64, 0, coin(26)))


frame(SHEET, "board_buy_ball.png", SHOP_WIDTH, SHOP_HEIGHT, _shop(), density=DENSITY)
frame(SHEET, "board_buy_life.png", 520, 520, _buy_life(), density=DENSITY)
frame(SHEET, "board_buy_lifefull.png", 480, 410, _lives_full(), density=DENSITY)
frame(SHEET, "board_buy_successful.png", 480, 430, _bought(), density=DENSITY)
frame(SHEET, "board_no_internet.png", 480, 420, _no_internet(), density=DENSITY)
frame(SHEET, "board_buy_gold.png", 520, 480, _free_gold(), density=DENSITY)
frame(SHEET, "board_gold.png", 184, 58, _gold_counter(), density=1.6)
# The list begins under the ribbon, so its item is taller than the card.
for _state, _card in (("normal", _video_card(False)), ("press", _video_card(True)), ("disable", _video_card_waiting())):
    frame(SHEET, f"board_item_0_{_state}.png", 430, 196, _card, density=DENSITY)

for _tool, (_picture, _name, _use) in TOOLS.items():
    frame("sprite_sheet1", f"shopbuyball_avatar_{_tool}.png", 430, 160, _tool_on_show(_picture, _name, _use),
          density=1.25)
    frame("sprite_sheet1", f"shopbuyball_item_{_tool}.png", 72, 72, at(0, 0, special(_picture), 1.25), density=1.6)

frame("sprite_sheet1", "bg_smallblack.png", 4, 4, box(-4, -4, 8, 8, 0, "#1a0b3390", "none"))
picture_file("bg_smallblack_1.png", 4, 4, box(-4, -4, 8, 8, 0, "#1a0b33a8", "none"))
