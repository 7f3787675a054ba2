"""The dragon, and the five parts of her that are shut in bubbles."""
from art.figures.strokes import BLUSH, eyes, form, open_mouth
from art.kit import INK, TONES, at, clipped, ellipse, faded, line, linear, oval, pair, patch, shape, stem

SCALES = ("#b6ffe0", "#22c9a6", "#0a5a80")
HORN = ("#ffffff", "#ffe9ae", "#c9822e")
FIN = ("#ffe9a0", "#ff9a3c", "#c92f4a")
MEMBRANE = linear("#ffe27a", "#ff9a3c", "#f2545e")
BELLY = "#fff0bd"


def wing(tones=SCALES, ink=3.2):
    """The right wing, about its shoulder; it reaches 140 out and 100 up."""
    web = "M0 0L50-84Q104-96 140-44Q112-50 106-14Q82-30 66 6Q44-12 26 20Q14 8 0 16Z"
    ribs = line("M50-82Q92-62 106-14M50-82Q68-42 66 6M50-82Q42-30 26 20", "#c9413f", ink * .9)
    folds = faded(.22, patch("M50-82Q92-62 106-14L88-18Q80-56 50-82Q68-42 66 6L50 0Q58-44 50-82Z", "#a01840"))
    arm = "M-4 6Q14-26 44-84Q48-93 58-92Q112-98 142-42Q104-86 57-77Q34-24 8 12Z"
    return (patch(web, MEMBRANE) + folds + ribs + line(web, INK, ink)
            + form("M44-86Q40-100 46-108Q56-100 57-90Z", HORN, depth=1, width=ink)
            + form(arm, tones, depth=2, width=ink))


def tail(ink=3.2):
    """About its root, curling up to the left."""
    spikes = "".join(at(x, y, form("M-9 4Q-6-10 0-15Q6-10 9 4Z", FIN, depth=1.5, width=ink), size, turn)
                     for x, y, size, turn in ((-30, 7, 1, 5), (-53, 1, .9, 35), (-67, -15, .75, 70)))
    underside = line("M4 26C-50 54-104 20-88-44", BELLY, 15)
    spade = form("M0-34C8-20 22-10 20 2Q16 12 0 6Q-16 12-20 2C-22-10-8-20 0-34Z", FIN,
                 line("M0-18V6", FIN[2], 2), 3, ink)
    return (spikes + form("M6-12C-30 18-72 8-74-44L-84-44C-98 16-52 50 6 26Z", SCALES, underside, 4, ink)
            + at(-79, -44, spade, turn=8))


def ruby(ink=3.2):
    """A cut ruby, about 50 across."""
    facets = (faded(.5, patch("M0-10L-12-24-28-12-13-3Z", "#ffd9d0") + patch("M0-10L-13-3 0 13 13-3Z", "#ff9d9d"))
              + faded(.35, patch("M13-3L28-10 22 10 0 26 0 13Z", "#6e0a30"))
              + at(-13, -13, oval(0, 0, 5, 2.8, "#ffffff"), turn=-35))
    return form("M0 24C-40-2-22-34 0-13C22-34 40-2 0 24Z", TONES["red"], facets, 2, ink)


def foot(ink=3.2):
    """A paw with three talons pointing down, about 50 across."""
    talon = form("M-6 0Q-7 14 1 22Q7 11 6 0Z", HORN, depth=1.4, width=ink * .85)
    talons = "".join(at(x, y, talon, turn=turn) for x, y, turn in ((-16, 7, 20), (0, 11, 0), (16, 7, -20)))
    paw = "M-12-22Q0-28 12-22C14-12 25-8 24 4Q21 14 9 10Q0 19-9 10Q-21 14-24 4C-25-8-14-12-12-22Z"
    return talons + form(paw, SCALES, line("M-9 10L-7 1M9 10L7 1", INK, ink * .6), 3, ink)


def head(mood="open", roar=False, ink=3.2):
    """About 130 across the frills, with the chin 48 below the origin."""
    horn = form("M14-34C22-50 30-58 30-78C48-64 48-42 36-22Z", HORN,
                line("M22-48Q32-40 42-41M28-60Q35-54 44-55", HORN[2], 1.8), 2.5, ink)
    frill = form("M38-18Q54-30 70-28Q62-18 60-12Q68-8 70 0Q60 0 56 4Q60 10 58 18Q48 14 38 14Z", FIN,
                 line("M44-8L60-20M44-2L60-4", FIN[2], 1.6), 2, ink)
    crest = form("M-12-36Q-10-54 2-64Q3-52 12-36Z", FIN, depth=2, width=ink)
    outline = ("M0-42C30-42 46-24 46-2C46 6 44 10 42 14C46 38 24 48 0 48C-24 48-46 38-42 14C-44 10-46 6-46-2"
               "C-46-24-30-42 0-42Z")
    marks = (oval(0, 28, 37, 21, "#9cf2cf") + oval(0, -29, 5, 3.5, "#149a94") + pair(oval(10, -33, 3, 2.2, "#149a94"))
             + faded(.5, at(-24, -29, oval(0, 0, 9, 4, "#ffffff"), turn=-35)))
    fangs = pair(shape("M12 30L16 37 20 28Z", "#ffffff", INK, 1.5))
    mouth = (open_mouth("M-26 25Q0 36 26 25C20 50-20 50-26 25Z", 44, 12, 2.6) if roar
             else line("M-26 25Q0 37 26 25", INK, 2.8))
    return (pair(frill + horn) + crest + form(outline, SCALES, marks, 4, ink) + mouth + fangs
            + pair(at(11, 17, oval(0, 0, 3.4, 2.2, INK), turn=-25) + faded(.55, oval(35, 12, 7, 4.5, BLUSH)))
            + at(0, -7, eyes(mood, 15.5, "#ffb81f"), 1.35))


def _body():
    plates = "".join(line(f"M-36 {y}Q0 {y + 12} 36 {y}", "#e0ac62", 2) for y in range(-44, 70, 17))
    belly = patch("M-14-60C-16-20-34 4-33 36C-30 74 30 74 33 36C34 4 16-20 14-60Z", BELLY)
    spots = pair("".join(oval(x, y, 3.5, 2.6, "#149a94") for x, y in ((41, 26), (44, 38), (37, 14))))
    return form("M-22-62C-24-24-50 0-50 36C-48 86 48 86 50 36C50 0 24-24 22-62Z", SCALES,
                belly + clipped(belly, plates) + spots, 5, 3.2)


def dragon(flap=0, mood="open", roar=False, sway=0):
    """About the origin, 380 wide and 290 high. `flap` runs from -1 (wings down) to 1 (wings up)."""
    wings = pair(at(28, -8, at(0, 0, wing(), (1.04, 1 + .16 * flap)), turn=19 - 27 * flap))
    leg = form(ellipse(40, 58, 21, 25), SCALES, depth=4, width=3.2) + at(45, 88, foot(), .85, -12 + 6 * flap)
    arm = (stem("M30-12Q50-4 50 12", SCALES[1], 15, INK, 3.2) + oval(28, -12, 8, 8, SCALES[1])
           + at(48, 18, foot(5), .52, 20))
    return (wings + at(-26, 46, tail(), turn=sway - 8) + _body() + pair(leg + arm) + at(0, 6, ruby(4), .8)
            + at(0, -78 + 3 * flap, head(mood, roar), 1.08, turn=-sway * .4))


_PARTS = {
    "head": lambda: at(0, 3.5, head(ink=5), .285),
    "heart": lambda: at(0, -.5, ruby(2.2), .7),
    "nail": lambda: at(0, -1.5, at(0, 0, foot(2.4), .6), turn=-20),
    "tail": lambda: at(14.5, 5, tail(5), .3, 6),
    "wing": lambda: at(-16.5, 9, wing(ink=5.5), .255),
}
PART_NAMES = tuple(_PARTS)


def dragon_part(name):
    """One of PART_NAMES, about the origin; it fits a ball of radius 24."""
    return _PARTS[name]()
