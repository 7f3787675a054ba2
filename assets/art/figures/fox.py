"""The fox: his limbs, his faces and his poses. His feet are on the origin and he is about 135 high."""
from dataclasses import dataclass, replace

from art.figures.strokes import BLUSH, eyes, form, open_mouth
from art.kit import CREAM, INK, TEAL, at, ellipse, faded, line, linear, mirrored, oval, pair, patch, radial, shape, stem

FUR = ("#ffd08a", "#ff8a2a", "#b8321c")
SOCK = ("#b9765a", "#6b3430", "#2b1747")
SCARF = ("#9af5df", TEAL, "#0a5577")
TEAR = linear("#e8fbff", "#5cc4ff")

NECK, TAIL_ROOT, EAR_ROOT, KNOT = (0, -52), (-15, -17), (21, -47), (-15, -48)
SHOULDER = (15, -41)


@dataclass(frozen=True)
class Pose:
    eyes: str = "open"
    mouth: str = "smile"
    brows: float = 0            # degrees; above 0 is worried
    look: tuple = (1.2, -.6)
    tilt: float = 0             # of the head
    nod: float = 0              # how far the head sinks
    ears: float = 0             # how far they droop
    tail: float = 0
    scarf: float = 0
    left: tuple = (-23, -23)    # where the paws are, left and right as we see them
    right: tuple = (24, -23)
    lean: float = 0
    squash: float = 1           # above 1 is wide and low
    jump: float = 0
    kick: tuple = (0, 0)        # how far each foot turns outwards
    tears: float = 0            # how far along their arcs, up to 1


POSES = {
    "stand": Pose(),
    "hold": Pose(right=(47, -15), left=(-15, -24), tilt=-4, look=(1.6, -1.4)),
    "wave": Pose(mouth="grin", right=(45, -55), tilt=-6, tail=5, scarf=12),
    "point": Pose(mouth="grin", right=(47, -44), left=(-15, -24), tilt=-4, look=(2, 0)),
    "wink": Pose(eyes="wink", mouth="grin", right=(42, -50), left=(-15, -24), tilt=-7),
    "cheer": Pose(eyes="happy", mouth="laugh", left=(-47, -60), right=(47, -60), ears=-4, scarf=30, tail=-8),
    "worry": Pose(mouth="frown", brows=22, ears=28, look=(0, -1), left=(-6, -37), right=(7, -37), tail=-10),
    "cry": Pose(eyes="tight", mouth="wail", brows=26, ears=52, left=(-21, -54), right=(24, -54), tail=-8, tears=.5),
    "sleep": Pose(eyes="shut", ears=22, tilt=9, nod=3, left=(-8, -27), right=(9, -27), tail=-8),
}

_LIP = "M0 0V3M-8 2.5Q-4 7.5 0 3Q4 7.5 8 2.5"
MOUTHS = {
    "smile": line(_LIP, INK, 1.9),
    "grin": open_mouth("M-6.5 4Q-3 6.5 0 3Q3 6.5 6.5 4C6 16-6 16-6.5 4Z", 13, 5) + line(_LIP, INK, 1.9),
    "laugh": open_mouth("M-10 2Q-4 6 0 3Q4 6 10 2C9 18-9 18-10 2Z", 14, 6.5) + line("M0 0V3", INK, 1.9),
    "oh": open_mouth(ellipse(0, 8, 3.6, 4.4), 12, 3.5),
    "frown": line("M0 0V5M-6 9Q0 2 6 9", INK, 1.9),
    "wail": open_mouth("M-10 12C-9 0 9 0 10 12Q9 15 0 13.5Q-9 15-10 12Z", 14, 6),
}


def tail():
    outline = ("M4 6C-20 14-46 2-49-24C-51-40-44-50-47-64C-38-61-33-57-29-52L-28-58C-17-49-13-38-14-28"
               "C-14-18-8-12 4-10Z")
    tip = patch("M-56-24L-45-33-42-25-35-36-29-29-25-40-10-35V-70H-56Z", CREAM)
    return form(outline, FUR, tip + line("M-38-15Q-34-7-27-4M-30-17Q-27-12-23-10", "#d9591c", 1.4), 4)


def ear():
    """The right ear, about its root."""
    marks = (patch("M-20-22L-6-27-2-22 3-28 8-22 20-27V-50H-20Z", SOCK[1])
             + patch("M-8 6C-8-6-4-16 2-22C8-15 10-5 8 8Z", "#ffb9a6")
             + patch("M-9 6L-6-8-3-3 0-12 3-3 7-7 8 8Z", CREAM))
    return at(0, 0, form("M-15 5C-16-12-9-28 1-36C12-28 17-11 14 9Z", FUR, marks, 2), turn=16)


def face(pose):
    brow = at(16, -18, line("M-4.5 1Q0-2 4.5 .5", "#8f3018", 2.4), turn=pose.brows)
    nose = shape("M-4.4 6Q0 4.4 4.4 6Q4 10 0 11Q-4 10-4.4 6Z", INK, INK, 1.2) + oval(-1.3, 6.6, 1.8, .9, "#b9a5d9")
    return (pair(faded(.5, oval(26, 11, 6, 3.6, BLUSH)) + brow) + at(0, -3, eyes(pose.eyes, 16, "#e08a2a", pose.look))
            + at(.5, 10.5, MOUTHS[pose.mouth]) + at(.5, 0, nose))


def skull(pose):
    """The head without its ears, about the neck."""
    outline = ("M-9-30Q-8-36-3-39Q-3-35 0-33Q3-38 9-38Q6-34 8-30C24-28 33-18 36-5Q40 0 46 2Q44 6 40 7L44 13"
               "Q40 15 35 15C27 25 14 28 0 28C-14 28-27 25-35 15Q-40 15-44 13L-40 7Q-44 6-46 2Q-40 0-36-5"
               "C-33-18-24-28-9-30Z")
    muzzle = patch("M-52 7C-36-2-24 6-12 8Q-4 8 0 3Q4 8 12 8C24 6 36-2 52 7V34H-52Z", CREAM)
    shine = faded(.45, at(-16, -22, oval(0, 0, 9, 3.4, "#fff3d0"), turn=-24))
    return at(0, -26, form(outline, FUR, at(3, 0, muzzle) + shine, 2.6) + at(3, 0, face(pose)))


def tears(along):
    drop = shape("M0-6C2-2 4 0 4 2A4 4 0 0 1-4 2C-4 0-2-2 0-6Z", TEAR, "#1f66c9", 1.1)
    spray = "".join(at(30 + 27 * t, -30 - 38 * t + 62 * t * t, drop, .75 + .45 * t, -115 + 105 * t)
                    for t in ((along + i / 3) % 1 for i in range(3)))
    stream = shape(f"M15-23Q21-25 25-23Q{28 + 2 * along:.1f}-15 26-8Q22-4 19-8Q20-16 15-23Z", TEAR, "#4aa3ee", .8)
    return at(3, 0, pair(stream + spray))


def head(pose):
    return pair(at(*EAR_ROOT, ear(), turn=pose.ears)) + skull(pose) + (tears(pose.tears) if pose.tears else "")


def foot():
    """The right leg, about the hip."""
    toes = line("M6 11V14M10.5 10.5V14", INK, 1.2)
    return form("M-7-4H7V5C15 5 17 14 12 14H-4C-8 14-8 8-7-4Z", SOCK, toes, 1.5)


def feet(kick=(0, 0)):
    left, right = (at(10, -15.5, foot(), turn=-turn) for turn in kick)
    return mirrored(left) + right


def torso():
    bib = patch("M-9-52H15C18-36 17-24 13-17L10-19 8-13 3-16-1-12-3-18-7-16C-12-26-12-38-9-52Z", CREAM)
    return form("M-13-56C-20-44-24-30-22-19C-20-5 20-5 22-19C24-30 20-44 13-56Z", FUR, bib)


def paw(x, y):
    """An open paw, with its pads towards us."""
    pads = oval(0, 2, 3.2, 2.5, "#ffb9a6") + "".join(oval(dx, dy, 1.3, 1.5, "#ffb9a6")
                                                     for dx, dy in ((-3.8, -1.8), (0, -3.6), (3.8, -1.8)))
    return form(ellipse(x, y, 7.6, 7.4), SOCK, at(x, y, pads), 1, 2.2)


def arm(x, y):
    """A right arm, from the shoulder at the origin to the paw at (x, y)."""
    sleeve = f"M0 0Q{x * .55 + 5:.1f} {y * .5 + 4:.1f} {x} {y}"
    shoulder = oval(0, 0, 8, 8, radial((.7, "#ff9236"), (1, "#ff923600")))
    return (stem(sleeve, "#ff8a2a", 9.5, INK, 2.2) + at(-2, -2, shoulder, .85)
            + form(ellipse(x, y, 7, 6.6), SOCK, depth=1.2, width=2.2))


def scarf_end():
    stripes = line("M-20 3L-10 15", "#fff0a8", 3)
    return form("M2-4C-8-4-16 0-27 3L-21 8-22 15C-12 15-4 10 3 3Z", SCARF, stripes, 1.6, 2.2)


def collar():
    return (form("M-21-56Q0-50 21-56Q25-50 20-45Q0-36-20-45Q-25-50-21-56Z", SCARF,
                 line("M-8-46Q4-43 15-48", SCARF[2], 1), 1.8, 2.2)
            + form(ellipse(*KNOT, 5.5, 5.2), SCARF, depth=1.2, width=2))


def fox(pose="stand", shadow=True, **changes):
    """`pose` is a name in POSES; `changes` are fields of Pose."""
    p = replace(POSES[pose], **changes)
    sx, sy = SHOULDER
    arms = (mirrored(at(sx, sy, arm(-p.left[0] - sx, p.left[1] - sy)))
            + at(sx, sy, arm(p.right[0] - sx, p.right[1] - sy)))
    upper = at(NECK[0], NECK[1] + p.nod, head(p), turn=p.tilt)
    flung_wide, at_face = p.left[0] < -40, p.left[1] < -50
    if flung_wide:
        front = arms + torso() + collar() + upper + paw(*p.left) + paw(*p.right)
    elif at_face:
        front = torso() + collar() + upper + arms
    else:
        front = torso() + arms + collar() + upper
    trunk = at(*TAIL_ROOT, tail(), turn=p.tail) + at(*KNOT, scarf_end(), turn=p.scarf) + front
    figure = feet(p.kick) + at(0, -14, at(0, 14, trunk), turn=p.lean)
    ground = oval(0, -3, 34 - p.jump, 4.5, "#1a0b3344") if shadow else ""
    return ground + at(0, -p.jump, figure, (p.squash, 1 / p.squash))
