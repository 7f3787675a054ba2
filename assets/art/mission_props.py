"""The things that stand for a mission on its banner and its tutorial board, all about the origin."""
from art.ball_shapes import glass, nest_bubble
from art.cast import dragon_part, hatchling
from art.effect_shapes import WHITE, polar
from art.kit import INK, SUN, at, box, line, linear, oval, radial, shaded, shape


def feather():
    vane = "M0 16C-14 8-12-12 2-24C14-10 12 8 0 16Z"
    return at(0, 0, shape(vane, linear(WHITE, "#ffd84a", "#ff8f1a"), INK, 2) + line("M-1 24Q0 4 2-14", INK, 2), turn=30)


def nested(colour):
    return at(0, 0, hatchling(colour), .5) + nest_bubble()


def caged(part):
    return dragon_part(part) + glass()


def stopwatch():
    """About 100 across."""
    ticks = "".join("M{:.1f} {:.1f}L{:.1f} {:.1f}".format(*polar(29, turn), *polar(33, turn)) for turn in range(0, 360, 30))
    return (box(-5, -56, 10, 14, 2, "#d97706") + box(-13, -63, 26, 11, 4, SUN)
            + at(0, 0, box(-6, -55, 12, 12, 3, SUN), turn=42) + oval(0, 0, 47, 47, shaded("red"), INK, 3.5)
            + oval(0, 0, 37, 37, radial((.7, WHITE), (1, "#dccff0")), INK, 2.5)
            + shape("M0 0V-35A35 35 0 0 0-30.3-17.5Z", "#ff6a78", "none") + line(ticks, INK, 2.2)
            + line("M0 0L-22-13M0 0L10 13", INK, 4.5) + oval(0, 0, 5, 5, SUN, INK, 2)
            + line("M-37-20A42 42 0 0 1-18-38", "#ffffffc0", 3))
