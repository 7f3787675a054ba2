"""Outlines and washes that the landscapes are made of."""
import math
import random

from art.kit import INK, linear, mix, oval, shape
from assetkit import define


def rounded(points):
    """A closed path that cuts every corner with a curve."""
    middles = [((a[0] + b[0]) / 2, (a[1] + b[1]) / 2) for a, b in zip(points, points[1:] + points[:1])]
    return (f"M{middles[-1][0]:.1f} {middles[-1][1]:.1f}"
            + "".join(f"Q{x:.1f} {y:.1f} {mx:.1f} {my:.1f}" for (x, y), (mx, my) in zip(points, middles)) + "Z")


def _ring(rx, ry, seed, count, rough):
    rng = random.Random(seed)
    spokes = [(math.tau * (i + rng.uniform(-.2, .2)) / count, 1 + rng.uniform(-rough, rough)) for i in range(count)]
    return [(rx * reach * math.cos(angle), ry * reach * math.sin(angle)) for angle, reach in spokes]


def blob(rx, ry, seed, rough=.2):
    return rounded(_ring(rx, ry, seed, 10, rough))


def lobed(rx, ry, seed, lobes=9):
    """The path of foliage or smoke: a ring of round lobes."""
    points = _ring(rx, ry, seed, lobes, .08)
    arcs = "".join(f"A{math.dist(a, b) * .58:.1f} {math.dist(a, b) * .58:.1f} 0 0 1 {b[0]:.1f} {b[1]:.1f}"
                   for a, b in zip(points, points[1:] + points[:1]))
    return f"M{points[0][0]:.1f} {points[0][1]:.1f}{arcs}Z"


def swell(seed, height, length=300):
    """A function of x that rolls about zero by up to `height`."""
    rng = random.Random(seed)
    waves = [(math.tau * pace / length, rng.uniform(0, math.tau), share)
             for pace, share in ((.7, .6), (1.6, .3), (3.7, .1))]
    return lambda x: height * sum(share * math.sin(pace * x + phase) for pace, phase, share in waves)


def edge_of(tones):
    return mix(tones[2], INK, .6)


def solid(path, tones, width=2):
    """An inked shape lit from the upper left; `tones` are its light, body and shade."""
    return shape(path, linear(tones[0], (.45, tones[1]), tones[2], to=(.9, .55)), edge_of(tones), width)


def shadow(radius):
    return oval(radius * .2, 0, radius, radius * .3, INK + "38")


def hazed(colour, share, body):
    """A drawing seen through air of that colour."""
    channels = "".join(f'<feFunc{name} type="linear" slope="{1 - share:.3f}" '
                       f'intercept="{share * int(colour[i:i + 2], 16) / 255:.3f}"/>'
                       for name, i in zip("RGB", (1, 3, 5)))
    wash = define("filter", 'color-interpolation-filters="sRGB"',
                  f"<feComponentTransfer>{channels}</feComponentTransfer>")
    return f'<g filter="{wash}">{body}</g>'
