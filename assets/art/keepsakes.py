"""Small things that stand for a mission or a reward, drawn about the origin."""
from art.ball_shapes import BRASS, around, disc, wave
from art.kit import INK, PAPER, SUN, at, box, line, linear, shaded, shape, sparkle, star


def plume(phase=0):
    """A feather about 46 high that sways on its quill."""
    vane = "M0-6C-11-10-12-18-11-24L-7-21-10-28C-8-37-2-41 5-44C10-37 12-31 11-26L6-22 11-21C10-13 6-8 0-6Z"
    feather = (shape(vane, linear("#ff5f9e", "#ffa23d", "#fff3a0"), INK, 1.6)
               + line("M0-14L-6-18M0-23L-5-29M1-17L6-19M1-28L7-32", "#ffffffa0", 1.1)
               + line("M1 0Q-2-18 3-36", INK, 3) + line("M1 0Q-2-18 3-36", "#fffaf0", 1.3))
    return (at(-7, 21, feather, 1, 16 + 8 * wave(phase)) + sparkle(-14, -10, 4 + 2.5 * wave(phase, .25))
            + sparkle(14, 11, 3.5 - 2 * wave(phase, .25)))


def gold_star(radius):
    return (shape(star(radius, .55), INK, INK, radius * .4) + shape(star(radius, .55), SUN, "#ffb81f", radius * .08)
            + at(0, -radius * .06, shape(star(radius * .56, .55), "#fffbd0b0", "none")))


def stopwatch():
    return (box(-5, -24, 10, 8, 2, BRASS, INK, 2) + at(0, 3, box(-3, -23, 6, 7, 2, BRASS, INK, 2), turn=45)
            + at(0, 3, disc(19, shaded("blue"), INK, 2.2) + disc(14, PAPER, INK, 1.3)
                 + shape("M0 0V-13A13 13 0 0 1 11.3 6.5Z", "#ff9d8a", "none") + around(4, line("M0-12V-10", INK, 1.4))
                 + line("M0-8V0L6 3.5", INK, 2.2) + disc(2.2, "#e02a50")))


def trophy():
    handle = line("M10-13H16Q17-2 7 1", INK, 5.5) + line("M10-13H16Q17-2 7 1", "#ffc21f", 2.2)
    return (handle + at(0, 0, handle, (-1, 1)) + box(-3, 4, 6, 10, 1, BRASS, INK, 2)
            + box(-10, 12, 20, 7, 2, "#a9642c", INK, 2)
            + shape("M-12-18H12C12 0 7 6 0 6C-7 6-12 0-12-18Z", BRASS, INK, 2)
            + at(0, -7, shape(star(6), "#ffffff", "#c97400", 1)))


def swap_arrows():
    arc, head = "M-19-6A20 20 0 0 1 11-16.5", "M20-6L5-9 18-23Z"
    arrow = "".join(line(arc, colour, width + 4) + shape(head, colour, colour, width)
                    for colour, width in ((INK, 8), ("#ffffff", 2)))
    return around(2, arrow)
