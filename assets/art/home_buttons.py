"""The home menu's buttons, for its sheet and for the animations in which they fly out of Play."""
from art.furniture import arched_text, round_button
from art.icons import STRIKE, symbol
from art.kit import INK, at, dashed, line, linear, oval, shape


def switched_off(name):
    """A switch's symbol, struck through."""
    return symbol(name, "#3a2c60", "#e9e2ff") + STRIKE


def _map():
    pin = shape("M0 0C-12-12-9-22 0-22S12-12 0 0Z", "#f0323e", INK, 2) + oval(0, -14, 3, 3, "#ffffff")
    return (shape("M-26-15L-9-20 9-15 26-20V17L9 22-9 17-26 22Z", "#fff6d8", INK, 3)
            + shape("M-9-18L9-13V20L-9 15Z", "#f1d59a", "none")
            + shape("M-22-1L-16-12-10-1ZM12 15L17 6 22 14Z", "#3fc43c", "#0c6e32", 1.2)
            + dashed("2.5 4.5", line("M-20 14Q-6 16-4 6T12-2", "#b3260e", 2.4)) + at(13, -3, pin))


# size, colour, icon
HOME_BUTTONS = {
    "start": (164, "green", "play"),
    "endless": (124, "purple", "endless"),
    "world": (124, "blue", _map()),
    "music": (96, "teal", "music"),
    "nomusic": (96, "slate", switched_off("music")),
    "sound": (96, "teal", "sound"),
    "nosound": (96, "slate", switched_off("sound")),
    "help": (96, "gold", "help"),
    "infomation": (96, "blue", "information"),
}

CAPTIONS = {"endless": ("Endless", "#e6b3ff"), "world": ("World map", "#b0ecff")}
CAPTION_SIZE = (210, 72)


def caption(name):
    """The words over a play mode's button."""
    words, tint = CAPTIONS[name]
    return at(0, 10, arched_text(words, 34, .0018, linear("#ffffff", tint)))


def home_button(name, pressed=False):
    """About the origin, at the size that HOME_BUTTONS gives."""
    size, colour, icon = HOME_BUTTONS[name]
    return round_button(size / 2, colour, icon, pressed)
