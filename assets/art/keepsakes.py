"""Small things that stand for a mission or a reward, drawn about the origin."""
from art.kit import (BRASS, INK, PAPER, RIBBON, SUN, around, at, box, disc, line, linear, oval, pair, patch, shaded,
                     shape, sparkle, star, wave)


def plume(phase=0):
    """A feather about 46 high that sways on its quill."""
    vane = "M0-6C-11-10-12-18-11-24L-7-21-10-28C-8-37-2-41 5-44C10-37 12-31 11-26L6-22 11-21C10-13 6-8 0-6Z"
    feather = (shape(vane, linear("#ff5f9e", "#ffa23d", "#fff3a0"), INK, 1.6)
               + line("M0-14L-6-18M0-23L-5-29M1-17L6-19M1-28L7-32", "#ffffffa0", 1.1)
               + line("M1 0Q-2-18 3-36", INK, 3) + line("M1 0Q-2-18 3-36", "#fffaf0", 1.3))
    return (at(-7, 21, feather, 1, 16 + 8 * wave(phase)) + sparkle(-14, -10, 4 + 2.5 * wave(phase, .25))
            + sparkle(14, 11, 3.5 - 2 * wave(phase, .25)))


def gold_star(radius):
    """A bevelled star: each point has a lit and a shaded half."""
    outline = shape(star(50, .55), SUN, "#8a3d00", 9)
    facets = "".join(at(0, 0, shape("M0 0L0-50 16.2-22.2Z", "#e8760066", "none")
                        + shape("M0 0L0-50-16.2-22.2Z", "#fffbd066", "none"), turn=72 * i) for i in range(5))
    return at(0, 0, at(0, 3, shape(star(50, .55), INK, INK, 13)) + shape(star(50, .55), INK, INK, 13) + outline
              + shape(star(50, .55), SUN, "#ffd84a", 4) + facets + sparkle(-11, -15, 10), radius / 56)


def empty_star(radius):
    """Where a gold star of that radius is still to be won."""
    return at(0, 0, shape(star(50, .55), INK, INK, 13)
              + shape(star(46, .55), linear("#8f6a9e", "#5c3f78"), "#b897c4", 4), radius / 56)


def stopwatch():
    """About 46 high."""
    dial = (disc(14.6, PAPER, INK, 1.1) + patch("M0 0V-13.8A13.8 13.8 0 0 1 12 6.9Z", "#ff9d8a")
            + around(12, line("M0-12.6V-11", INK, .9)) + line("M0-8.5V0L7 4", INK, 2) + disc(2.1, "#e02a50", INK, .8))
    case = (at(0, 0, box(-2.6, -23, 5.2, 7, 1.5, BRASS, INK, 1.6), turn=45) + box(-2.4, -23, 4.8, 6, 0, BRASS, INK, 1.6)
            + box(-5.5, -26.5, 11, 5, 2, BRASS, INK, 1.6) + disc(19, shaded("blue"), INK, 1.8)
            + line("M-15.4-6.8A16.8 16.8 0 0 1-6.8-15.4", "#ffffffc0", 1.5))
    return at(0, 3, case + dial)


def trophy():
    handle = line("M10-13H16Q17-2 7 1", INK, 5.5) + line("M10-13H16Q17-2 7 1", "#ffc21f", 2.2)
    return (pair(handle) + box(-3, 4, 6, 10, 1, BRASS, INK, 2)
            + box(-10, 12, 20, 7, 2, "#a9642c", INK, 2)
            + shape("M-12-18H12C12 0 7 6 0 6C-7 6-12 0-12-18Z", BRASS, INK, 2)
            + at(0, -7, shape(star(6), "#ffffff", "#c97400", 1)))


def present():
    wrap = linear("#62e8d2", "#14a59c", to=(1, 1))
    loop = shape("M0-34C-14-72-52-62-36-42Q-26-32 0-34Z", RIBBON) + line("M-8-37Q-20-50-28-50", "#96143c", 2.5)
    return (oval(0, 54, 62, 8, "#6b341033") + box(-46, -16, 92, 70, 8, wrap)
            + box(-44, -12, 88, 10, 0, "#0a606866", "none") + box(-10, -16, 20, 70, 0, RIBBON) + loop
            + at(0, 0, loop, (-1, 1)) + box(-54, -34, 108, 26, 7, wrap) + box(-12, -34, 24, 26, 0, RIBBON)
            + oval(0, -37, 10, 8, shaded("red"), INK) + line("M-45-27H-22", "#ffffffb0"))


def swap_arrows():
    arc, head = "M-19-6A20 20 0 0 1 11-16.5", "M20-6L5-9 18-23Z"
    arrow = "".join(line(arc, colour, width + 4) + shape(head, colour, colour, width)
                    for colour, width in ((INK, 8), ("#ffffff", 2)))
    return around(2, arrow)
