"""The symbols on buttons, drawn for a face of radius 40."""
from art.kit import INK, at, ellipse, line, polar, polygon, shape, stem


def _cog():
    teeth = ((-15, 17), (-9, 24), (9, 24), (15, 17))
    return polygon(polar(d, 45 * i + a) for i in range(8) for a, d in teeth) + ellipse(0, 0, 9, 9)


_NOTES = "M-8-15L17-21V-13L-8-7Z" + ellipse(-14, 15, 6, 6) + ellipse(11, 10, 6, 6)
_SPEAKER = "M-22-7H-13L-1-18V18L-13 7H-22Z"

STRIKE = stem("M-22-22L22 22", "#ff5560", 5.5, INK, 2.25)  # laid over what is off

# the filled part, the stroked part, the width of its stroke
_SYMBOLS = {
    "back": ("M-21 0L-3-17V-6H19V6H-3V17Z", "", 0),
    "cart": ("M-15-11H21L16 5H-11Z" + ellipse(-7, 20, 2.5, 2.5) + ellipse(12, 20, 2.5, 2.5),
             "M-24-18H-17L-10 12H16", 4.5),
    "close": ("", "M-13-13L13 13M13-13L-13 13", 11),
    "cog": (_cog(), "", 0),
    "cup": ("M-12-19H12V-6A12 12 0 0 1-12-6ZM-10 16H10V20H-10Z", "M0 4V16M-12-14H-21Q-21-1-9 1M12-14H21Q21-1 9 1", 4.5),
    "endless": ("", "M0 0C-8-16-25-14-25 0S-8 16 0 0 25-14 25 0 8 16 0 0Z", 8),
    "games": ("M-13-13H13Q22-13 25 8Q26 19 16 15L9 8H-9L-16 15Q-26 19-25 8Q-22-13-13-13Z", "", 0),
    "help": (ellipse(0, 19, 3.5, 3.5), "M-11-11C-10-25 13-24 12-10C11-2 0-4 0 5", 9),
    "home": ("M-21 0L0-20 21 0H15V18H6V5H-6V18H-15V0Z", "", 0),
    "information": (ellipse(0, -18, 4, 4), "M-5-3H1V18M-7 19H8", 9),
    "music": (_NOTES, "M-8 15V-14M17 10V-20", 5),
    "ok": ("", "M-17 1L-5 14 18-13", 11),
    "pause": ("", "M-10-14V14M10-14V14", 12),
    "play": ("M-10-19L21 0-10 19Z", "", 0),
    "plus": ("", "M-16 0H16M0-16V16", 12),
    "retry": ("M21-20L20-3 4-7Z", "M12-11A17 17 0 1 0 15 10", 8.5),
    "share": (ellipse(-15, 0, 6, 6) + ellipse(11, -15, 6, 6) + ellipse(11, 15, 6, 6), "M11-15L-15 0 11 15", 4.5),
    "sound": (_SPEAKER, "M8-7Q13 0 8 7M16-15Q27 0 16 15", 5),
}


def symbol(name, edge, face="#ffffff"):
    """Drawn like the lettering: a dropped outline, the outline, the face."""
    filled, stroked, width = _SYMBOLS[name]

    def layer(colour, spread):
        body = shape(filled, colour, colour, 4 + spread) + line(stroked, colour, width + spread)
        return f'<g fill-rule="evenodd">{body}</g>'

    return at(0, 2.2, layer(edge, 4.5)) + layer(edge, 4.5) + layer(face, 0)
