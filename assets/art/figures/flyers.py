"""The hatchlings and the bat."""
from art.figures.dragon import BELLY, HORN
from art.figures.strokes import BLUSH, eyes, form, open_mouth
from art.kit import INK, TONES, at, ellipse, faded, line, mix, oval, pair, patch, shape, stem

_ORANGE = ("#ffdca0", "#ff8f2a", "#b8401c")
_PINK = ("#ffe0f0", "#ff8fc2", "#b8307a")
_MINT = ("#e0fff0", "#6fe8c0", "#14867e")

# The skin, then the wings and crest.
HATCHLINGS = {
    "Orange": (_ORANGE, TONES["yellow"]),
    "Red": (("#ffb3a3", "#ff4f55", "#8f0f2e"), _ORANGE),
    "Purple": (("#efd0ff", "#b966f5", "#4d168f"), _PINK),
    "PurpleGreen": (("#d5ccff", "#8672f0", "#33208f"), TONES["green"]),
    "Green": (("#d8ffb0", "#5fd648", "#0c6e32"), TONES["yellow"]),
    "Blue": (("#c9f3ff", "#45b1ff", "#0f3fa8"), _MINT),
    "Yellow": (("#fffbd0", "#ffd433", "#c97400"), _ORANGE),
}
HATCHLING_NECK, HATCHLING_SHOULDER, HATCHLING_TAIL_ROOT = (0, 9), (11, 16), (-9, 30)


def hatchling_head(colour, mood="open"):
    """About the neck."""
    skin, trim = HATCHLINGS[colour]
    horn = form("M10-18Q13-28 21-32Q25-22 21-12Z", HORN, depth=1, width=2.2)
    frill = form("M23-8L35-11 32-4 36 2 24 6Z", trim, depth=1, width=2.2)
    crest = form("M-7-19Q-6-29 2-33Q2-26 7-19Z", trim, depth=1, width=2.2)
    shine = faded(.6, at(-13, -15, oval(0, 0, 6, 2.6, "#ffffff"), turn=-28))
    marks = oval(0, 14, 16, 9, mix(skin[0], skin[1], .25)) + shine
    mouth = (open_mouth("M-6.5 11Q0 13.5 6.5 11C5 20-5 20-6.5 11Z", 18, 4, 1.6) if mood == "happy"
             else line("M-6 12Q0 16.5 6 12", INK, 1.8) + shape("M1.5 14.4L3.4 17.4 5 13.2Z", "#ffffff", INK, .8))
    skull = form("M0-22C18-22 27-10 28 3C29 16 14 21 0 21C-14 21-29 16-28 3C-27-10-18-22 0-22Z", skin, marks, 2.4)
    return at(0, -18, pair(frill + horn) + crest + skull + mouth + at(0, -1, eyes(mood, 13.5, skin[2]), .92)
              + pair(oval(3, 8, 1.1, .9, INK) + faded(.6, oval(20, 10, 4.5, 2.8, BLUSH))))


def hatchling_body(colour):
    skin = HATCHLINGS[colour][0]
    belly = oval(0, 25, 9.5, 12, BELLY) + line("M-8 22Q0 25 8 22M-8 28Q0 31 8 28", "#e0ac62", 1.2)
    paws = (form(ellipse(10, 36, 7, 4.8), skin, depth=1, width=2.2)
            + form(ellipse(12, 20, 4.4, 5), skin, depth=1, width=2))
    return form("M-10 6C-20 20-19 38 0 38C19 38 20 20 10 6Z", skin, belly, 2) + pair(paws)


def hatchling_wing(colour):
    """The right wing, about the shoulder."""
    skin, trim = HATCHLINGS[colour]
    web = form("M0 0L15-14Q27-12 30 2Q24-1 21 8Q16 3 11 11Q6 6 0 8Z", trim,
               line("M15-13L21 8M15-13L11 11", trim[2], 1.1), 1, 2)
    return web + stem("M0 0L15-14Q26-12 30 1", skin[1], 2.4, INK, 1.6)


def hatchling_tail(colour):
    return form("M2-5Q-9 3-19-2Q-14 11 2 5Z", HATCHLINGS[colour][0], depth=1, width=2)


def hatchling(colour="Green", mood="open", flap=0):
    """About the origin, 84 high and wide. `colour` is a name in HATCHLINGS, in any case; `flap` runs from -1 to 1."""
    colour = next(name for name in HATCHLINGS if name.lower() == colour.lower())
    return (pair(at(*HATCHLING_SHOULDER, hatchling_wing(colour), turn=8 - 18 * flap))
            + at(*HATCHLING_TAIL_ROOT, hatchling_tail(colour)) + hatchling_body(colour)
            + at(*HATCHLING_NECK, hatchling_head(colour, mood)))


BAT_FUR = ("#cdb0ff", "#7a52c9", "#2f1a6e")
BAT_SHOULDER = (13, -6)


def bat_wing():
    """The right wing, about the shoulder."""
    web = form("M0-2L17-18Q35-18 41 2Q33-3 29 8Q22 1 16 12Q9 5 0 10Z", ("#ffb8e6", "#d95cb8", "#6e1a7a"),
               line("M17-17Q27-8 29 8M17-17L16 12", "#7a2a8f", 1.2), 1.5, 2)
    return web + stem("M0-2L17-18Q35-18 41 1", BAT_FUR[1], 2, INK, 1.6)


def bat_body(mood="open"):
    ear = form("M4-24Q8-36 19-41Q24-28 18-16Z", BAT_FUR, patch("M10-23Q12-31 17-35Q19-27 16-20Z", "#ff9fd0"), 1, 2)
    claw = stem("M6 8L8 15M4.5 19L8 15 12 19.5", "#ffc98a", 2, INK, 1.4)
    marks = patch("M-11 14L-8 4-4 7 0 3 4 7 8 4 11 14Z", "#d9c4ff")
    fur = form("M-4-27L-2-32 1-28 5-31 5-27C26-22 26 12 0 12C-26 12-26-22-4-27Z", BAT_FUR, marks, 2.2, 2)
    smile = pair(shape("M2 0L3.8 4.4 5.6-.8Z", "#ffffff", INK, .8)) + line("M-7-2Q0 2.5 7-2", INK, 1.6)
    return (pair(ear + claw) + fur + at(0, -12, eyes(mood, 12.5, "#ffc81f", (0, 1)), .68) + smile
            + oval(0, -4.6, 2, 1.4, "#ff9fd0") + pair(faded(.6, oval(14, -3, 3, 2, BLUSH))))


def bat(flap=0, mood="open"):
    """About the origin, 110 wide and 60 high; his claws close on a ball whose centre is 38 below it."""
    return pair(at(*BAT_SHOULDER, bat_wing(), turn=-30 * flap)) + bat_body(mood)
