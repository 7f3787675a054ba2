"""The bitmap fonts. Each is sized for the scale at which the game shows it."""
from functools import partial

from art.kit import INK, TONES, linear, mix, text
from assetkit import bitmap_font

DIGITS = "0123456789"
COUNTER = DIGITS + "-"
CAPTION = DIGITS + "/- "
PEARL = linear("#ffffff", "#ffffff", "#ffe9c4")
GOLD = linear("#fffbd0", "#ffe04a", "#ffa51f")

# name: (size, characters, face, outline, density)
FONTS = {
    "01": (46, COUNTER, PEARL, "#4a2412", 1.4),  # shots left
    "02": (62, CAPTION, PEARL, INK, .85),  # the top bar, and the level on the boards that end it
    "03": (46, COUNTER, GOLD, "#6b3410", 1.75),  # final scores
    "05": (40, CAPTION, PEARL, INK, 1.75),  # the level on the mission board
    "maplevel": (36, DIGITS, PEARL, INK, 1.4),
    "number_bottombar": (29, COUNTER, "#ffffff", "#5c0c2c", 1.25),
    **{f"score_{colour}": (27, COUNTER + "+", linear("#ffffff", TONES[colour][0], TONES[colour][1]),
                           mix(TONES[colour][2], INK, .55), 1.75)
       for colour in ("green", "blue", "purple", "red", "yellow")},
}

# The game writes a title as "L 12", "L12" or "E", and the player reads it in full.
TITLES = {"02": {"L": "Level", "E": "Endless"}, "05": {"L": "Level\N{NO-BREAK SPACE}"}}

for name, (size, characters, face, outline, density) in FONTS.items():
    # The tracking keeps a glyph's outline off the face of the one before it.
    bitmap_font(f"bmfont_{name}", size, characters, partial(text, 0, 0, size=size, fill=face, edge=outline),
                tracking=size * .04, density=density, words=TITLES.get(name))
