"""Every button but the endless map's, each with its pressed twin."""
from art.furniture import coin, round_button
from art.home_buttons import HOME_BUTTONS, home_button
from art.icons import symbol
from art.kit import INK, RIBBON, at, box, line, oval, shape, sparkle, text
from assetkit import frame

DENSITY = 1.45
BOARD_BUTTON = 84

_ON_BOARDS = {
    "back": ("gold", "back"),
    "buy": ("green", "cart"),
    "close": ("red", "close"),
    "facebook": ("purple", "share"),
    "highscore": ("purple", "cup"),
    "home": ("blue", "home"),
    "next": ("green", "play"),
    "ok": ("green", "ok"),
    "retry": ("gold", "retry"),
}
_SWITCHES = ("music", "nomusic", "sound", "nosound")


def _pair(name, size, draw, suffix=""):
    for state, pressed in (("normal", False), ("press", True)):
        frame("sprite_sheet_button", f"btn_{name}_{state}{suffix}.png", size, size, draw(pressed), density=DENSITY)


def _round_pair(name, size, colour, icon, suffix="", inset=0):
    _pair(name, size, lambda pressed: round_button(size / 2 - inset, colour, icon, pressed), suffix)


def _game_pad():
    return (symbol("games", "#3a1570") + line("M-17-2H-7M-12-7V3", "#4d168f", 3.6)
            + oval(9, 0, 2.8, 2.8, "#f0323e") + oval(15, -5, 2.8, 2.8, "#2297ff"))


def _free_coin(pressed):
    coins = at(-12, 0, coin(17)) + at(9, -8, coin(21)) + sparkle(-20, -20, 7)
    tag = (box(-44, -14, 88, 28, 12, RIBBON) + shape("M-33-6L-23 0-33 6Z", "#ffffff", "#ffffff", 2)
           + text(10, 7, "FREE", 21) + (box(-44, -14, 88, 28, 12, INK + "55", "none") if pressed else ""))
    return at(0, -6, round_button(44, "teal", coins, pressed)) + at(0, 34 if pressed else 29, tag)


for _name, (_colour, _icon) in _ON_BOARDS.items():
    _round_pair(_name, BOARD_BUTTON, _colour, _icon)
for _name in _SWITCHES:
    _round_pair(_name, BOARD_BUTTON, *HOME_BUTTONS[_name][1:])
for _name, (_size, _, _) in HOME_BUTTONS.items():
    _pair(_name, _size, lambda pressed: home_button(_name, pressed), "1" if _name in _SWITCHES else "")

_round_pair("buy", 64, "green", "plus", suffix="1")
_round_pair("buyball", 48, "green", "plus", inset=2)
_round_pair("pause", 62, "blue", "pause", inset=3)
# These two are anchored in the window's corners, so their pictures hold the gap to its edges.
_round_pair("setting", 116, "blue", "cog", inset=12)
_round_pair("moregame", 116, "purple", _game_pad(), inset=12)
_pair("freecoin", 100, _free_coin)
