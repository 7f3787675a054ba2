"""What stands on the world map and over it: the levels' buttons, their stars, the marker and the top bar."""
from art import road
from art.furniture import coin, heart, leaf, round_button
from art.keepsakes import empty_star, gold_star
from art.kit import GLOSS, INK, SUN, TONES, WOOD, at, box, faded, line, linear, mix, oval, shaded, shape, sparkle, star
from assetkit import frame, picture_file

SHEET = "sprite_sheet_board_level"
LOCKED = ("#b8b0d4", "#847aa8", "#524878")

# name: the colour, the emblem's outline, the lines engraved in it
MISSIONS = {
    "clear": ("blue", "M-13-14H13V-8H-13ZM0-6L11 5H5V13H-5V5H-11Z", ""),
    "dragon": ("red", "M-12-16L-4-9H4L12-16 11-5 16-3 11 2Q9 13 0 13T-11 2L-16-3-11-5Z",
               "M-7-3L-3-1M7-3L3-1M-2.5 8v.1M2.5 8v.1"),
    "stage": ("purple", "M-9-13H9V-11H15Q15 0 6 2L2 5V9H8V13H-8V9H-2V5L-6 2Q-15 0-15-11H-9Z", "M-9-8L-8-2M9-8L8-2"),
    "animal": ("green", "M0-15C8-15 12-3 12 3A12 11 0 0 1-12 3C-12-3-8-15 0-15Z",
               "M-11 3L-6 7-2 3 2 7 6 3 11 6M-4-4v1M4-4v1"),
    "timer": ("gold", "M-4-16H4V-11A12.5 12.5 0 1 1-4-11Z", "M0-6V1L5 4"),
}


def level_button(colour, outline, engraving, unlocked):
    tones = TONES[colour] if unlocked else LOCKED
    rim, side = ((linear("#fffbe0", "#ffd45c", "#e0941f"), "#9a5414") if unlocked
                 else (linear("#d8d0e8", "#8a80ac"), "#4a406c"))
    dark = mix(tones[2], INK, .35)
    emblem = (at(0, 1.5, shape(outline, dark, dark, 4)) + shape(outline, dark, dark, 4)
              + shape(outline, "#ffffff" if unlocked else "#c8c0e0", "none") + line(engraving, dark, 2.3))
    face = oval(0, 0, 25.5, 24, rim, INK, 2.2) + oval(0, 0, 20.5, 19, shaded(tones), dark, 1.4)
    gloss = faded(.6, at(-5, -11, oval(0, 0, 11, 5.5, GLOSS), turn=-18)) if unlocked else ""
    padlock = line("M-4-3V-7A4 4 0 0 1 4-7V-3", INK, 5) + line("M-4-3V-7A4 4 0 0 1 4-7V-3", "#e8e0f4", 2) + box(
        -7, -4, 14, 11, 2.5, linear("#f0d898", "#b8904c"), INK, 1.8) + line("M0 0V3", INK, 2.2)
    return (oval(0, 2.5, 25.5, 24, side, INK, 2.2) + at(0, -2.5, face + gloss + at(0, 0, emblem, .88))
            + ("" if unlocked else at(18, 19, padlock)))


def rating(won):
    return "".join(at(x, y, gold_star(12) if i < won else empty_star(12), scale, x * .7)
                   for i, x, y, scale in ((0, -20, 3, .9), (2, 20, 3, .9), (1, 0, -1, 1)))


def marker():
    """A pin whose tip, in the middle of its picture, touches the top of the button."""
    pin = "M0 6C-6-4-17-12-17-25A17 17 0 0 1 17-25C17-12 6-4 0 6Z"
    return at(2, 0, line(pin, "#ffffff", 8) + shape(pin, shaded("red"), INK, 2.5)
              + at(0, -24, shape(star(11, .52), SUN, "#8f0f2e", 1.5)) + sparkle(-13, -37, 6))


def top_bar():
    half, top = road.WIDTH / 2, -road.TOP_BAR / 2
    grain = line("M-280-28h90M-120-31h150M110-29h120M-250 21h130M-20 22h90M150 20h110", "#5a2a1050", 1.4)
    sprig = leaf(0, 0, .8, -70) + leaf(0, 0, .95, -28) + leaf(0, 0, .8, 18)
    return (box(-half, top, 2 * half, road.TOP_BAR, 0, linear((.88, INK + "70"), (1, INK + "00")), "none")
            + box(-half - 6, top - 6, 2 * half + 12, 73, 0, WOOD, INK, 3) + grain
            + box(-half - 6, 24, 2 * half + 12, 6, 0, SUN, INK, 2)
            + at(-half + 14, 2, sprig + oval(0, 0, 6, 6, shaded("gold"), INK, 1.6)))


def slot(left, right):
    return (box(left, -19, right - left, 42, 21, "#ffd9a090", "none")
            + box(left, -21, right - left, 42, 21, linear("#24123c", "#4a2c64"), INK, 2.5))


for name, mission in MISSIONS.items():
    for look, unlocked in (("press", True), ("normal", False)):
        frame(SHEET, f"level_{name}_{look}.png", road.BUTTON, road.BUTTON, level_button(*mission, unlocked), density=2)
for won in (1, 2, 3):
    frame(SHEET, f"level_star{won}.png", 66, 25, at(0, 1, rating(won)), density=2)
frame(SHEET, "level_completed.png", 52, 100, marker(), density=2)

frame(SHEET, "map_board_top.png", road.WIDTH, road.TOP_BAR, top_bar(), density=1.5)
# The count of lives is written at 0.33 of its panel and the countdown ends at 0.75: the width keeps them apart.
frame(SHEET, "map_board_life.png", 290, 60, slot(-66, 106) + at(-50, 2, heart(28)), density=1.5)
frame(SHEET, "map_board_gold.png", 180, 48, slot(-76, 88), density=1.5)
frame(SHEET, "map_icon_gold.png", 48, 48, coin(23), density=2)
for look, pressed in (("normal", False), ("press", True)):
    frame(SHEET, f"map_btn_buy_{look}.png", 56, 48, at(7, 0, round_button(20, "green", "plus", pressed)), density=2)
    frame(SHEET, f"map_btn_home_{look}.png", 60, 60, round_button(29, "blue", "home", pressed), density=2)
# Unseen: it only gives the plus buttons a target that a thumb can hit.
picture_file("button_plus_transaprent.png", 80, 68, "")
