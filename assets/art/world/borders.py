"""Where one land of the map ends and the next begins, and how the road gets across. Here y is minus the height."""
import random

from art import road
from art.kit import INK, at, box, dashed, line, linear, mix, patch, polygon, shape, stem, trail
from art.world import landmarks, terrain
from art.world.plants import BARK
from art.world.strokes import edge_of, swell

ACROSS = range(-24, road.WIDTH + 25, 12)
SHORE, SKYLINE = 42, 5150


class Border:
    """A rolling line from side to side that passes through (x, height)."""

    def __init__(self, x, height, roll=24):
        self._x, self._height, self._swell = x, height, swell(int(height), roll, 340)

    def height_at(self, x):
        return self._height + self._swell(x) - self._swell(self._x)

    def points(self, rise=0):
        return [(x, -self.height_at(x) - rise) for x in ACROSS]


BORDERS = (Border(288, SHORE, 10), *(Border(*road.point_at(distance)) for distance in road.CROSSINGS),
           Border(415, SKYLINE, 14))


def river(border, colours, halo):
    shallow, deep, bank = colours
    course = trail(border.points())
    ripples = "".join(dashed(pattern, line(trail(border.points(rise)), "#ffffffa0", 1.8))
                      for rise, pattern in ((6, "16 47 7 60"), (-3, "9 70 22 38"), (-12, "20 55 6 31")))
    return ("".join(line(course, halo, width) for width in (104, 88, 74, 62)) + line(course, mix(bank, INK, .4), 54)
            + line(course, bank, 50) + at(0, 4, line(course, shallow, 42) + line(course, mix(shallow, deep, .55), 32)
                                          + line(course, deep, 18)) + ripples)


def cliff(border, tones, brim):
    """The face of the higher land, under a lip of the colour `brim`."""
    rng = random.Random(tones[1])
    top, foot = border.points(22), [(x, y + rng.uniform(-3, 3)) for x, y in border.points(-24)]
    columns = "".join(shape(polygon(top[i:i + 3] + foot[i:i + 3][::-1]),
                            linear(mix(tones[1], tones[rng.choice((0, 2))], rng.uniform(.1, .6)), tones[2]),
                            tones[2], 1.2) for i in range(0, len(top) - 2, 2))
    drips = "".join(f"Q{x - 6} {y + rng.uniform(5, 20):.1f} {x} {y + 2:.1f}" for x, y in top)
    return (line(trail(border.points(-28)), INK + "30", 18) + columns + line(trail(foot), edge_of(tones), 2)
            + dashed("34 9 12 16", line(trail(border.points(-6)), tones[0] + "70", 2))
            + shape(trail(top[:1]) + drips, "none", edge_of(tones), 4)
            + patch(trail(border.points(28)[::-1]) + drips + "Z", brim))


def sea():
    shore, rng = BORDERS[0], random.Random(2)
    waves = "".join(f"M{rng.uniform(0, 560):.0f} {rng.uniform(20, 1020):.0f}q6 5 12 0q6 5 12 0" for _ in range(110))
    water = polygon(shore.points(-18) + [(600, 1030), (-24, 1030)])
    return (line(trail(shore.points(-8)), "#3f9e44", 30) + line(trail(shore.points(-10)), "#fce4a4", 28)
            + patch(water, linear("#7ce8e8", (.07, "#2aa4e0"), (.5, "#2468c8"), "#283c98"))
            + line(trail(shore.points(-18)), "#ffffff", 4)
            + dashed("44 14 16 22", line(trail(shore.points(-29)), "#ffffffa0", 2.4))
            + line(waves, "#ffffff60", 2) + at(420, 110, landmarks.sailboat()) + at(160, 250, landmarks.whale()))


def bridge(tones):
    """It runs along x."""
    planks = "".join(box(x, -23, 10, 46, 2, mix(tones[0], tones[1], x % 7 / 8), tones[2], 1.4)
                     for x in range(-40, 40, 10))
    posts = "".join(box(x - 4, y - 4, 8, 8, 3, tones[0], edge_of(tones), 1.6) for x in (-38, 0, 38) for y in (-24, 24))
    return (box(-36, -22, 68, 56, 4, INK + "48", "none") + planks
            + stem("M-38-24H38M-38 24H38", tones[1], 3, edge_of(tones)) + posts)


def steps(tones):
    """They climb along x."""
    return "".join(box(x, -24, 11, 48, 3, linear(tones[2], (.4, tones[1]), (.45, tones[0]), tones[0], to=(1, 0)),
                       edge_of(tones), 1.5) for x in range(-33, 33, 11))


def edges():
    """What lies along the borders, under the road."""
    return (sea() + river(BORDERS[1], terrain.WATER, "#c4f06a18") + cliff(BORDERS[2], terrain.SANDSTONE, "#fcd484")
            + cliff(BORDERS[3], terrain.GLACIER, "#eaf6ff") + line(trail(BORDERS[4].points(-14)), "#684868", 52)
            + river(BORDERS[4], terrain.LAVA, "#ff5a1f20"))


def crossings():
    ways = bridge(BARK), steps(landmarks.OCHRE), steps(terrain.GLACIER), bridge(landmarks.RAMPART)
    return "".join(at(road.point_at(distance)[0], -road.point_at(distance)[1], way, turn=-road.heading_at(distance))
                   for distance, way in zip(road.CROSSINGS, ways))
