"""The world map: one painting, cut into pages. Here y is minus the height above the map's foot."""
import random

import numpy as np

from art import road
from art.kit import INK, at, box, glow, line, linear, mix, oval, patch, polygon, trail
from art.sky import clouds, stars
from art.world import borders, terrain
from art.world.borders import BORDERS, SKYLINE
from art.world.lands import LANDS, SIGHTS
from art.world.strokes import blob, hazed
from assetkit import TOP_LEFT, picture_file

PAGE, PAGES = 1024, 7
TOP = PAGE * (PAGES - 1)
ROAD_WIDTH = 38
TALLEST = 200  # nothing reaches farther than this from its foot
BORDER_CLEARANCE = 36


def spots(index, count, rng):
    """Places anywhere in a land but on its borders."""
    for _ in range(count):
        x = rng.uniform(-10, road.WIDTH + 10)
        yield x, rng.uniform(BORDERS[index].height_at(x) + BORDER_CLEARANCE,
                             BORDERS[index + 1].height_at(x) - BORDER_CLEARANCE)


def from_road(x, y):
    return np.hypot(*(road.LINE - (x, y)).T).min()


def ground(index, land):
    rng = random.Random(index)
    outline = polygon(BORDERS[index].points() + BORDERS[index + 1].points(2)[::-1])
    blotches = "".join(at(x, -y, patch(blob(size, size * .42, rng.random(), .3), rng.choice(land.blotches)))
                       for x, y in spots(index, 80, rng) for size in [rng.uniform(22, 76)])
    return patch(outline, linear(*land.ground[::-1])) + blotches


def sky():
    night = at(0, -TOP, stars(road.WIDTH, TOP - SKYLINE, 150, 5))
    ash = clouds("#50285cc0", "#ff7a5060", (90, -5290, 220), (500, -5340, 260), (230, -5480, 300), (470, -5680, 240))
    far = "".join(at(x, 16 - SKYLINE, terrain.volcano(width, height))
                  for x, width, height in ((40, 240, 84), (290, 200, 56), (560, 220, 92), (165, 260, 104)))
    air = linear("#140c38", (.5, "#341a5c"), (.75, "#8c2c60"), (.9, "#f06040"), "#ffb060")
    return (box(0, -TOP, road.WIDTH, TOP - SKYLINE + 30, 0, air, "none") + night + glow(130, -5600, 120, "#ffd9c070")
            + oval(130, -5600, 38, 38, "#ffe9d0") + ash + hazed("#a03c58", .5, far))


def paving(index, land):
    """The stretch of road in one land, with worn stones in it."""
    rng = random.Random(index)
    start, end = [0, *road.CROSSINGS, road.LENGTH][index:index + 2]
    light, body, edge = land.paving
    course = trail((x, -y) for x, y in map(road.point_at, np.linspace(start, end, 260)))

    def beside(distance, offset):
        (x, y), heading = road.point_at(distance), np.radians(road.heading_at(distance))
        return x - offset * np.sin(heading), -y - offset * np.cos(heading)

    verge = [(*beside(distance, rng.choice((-1, 1)) * ROAD_WIDTH * .36), rng.uniform(6, 9.5))
             for distance in np.arange(start, end, 9)]
    stones = "".join(at(*beside(distance, rng.uniform(-12, 12)),
                        oval(0, 1.2, size, size * .62, mix(body, edge, .5)) + oval(0, 0, size, size * .6, light))
                     for distance in np.arange(start, end, 13) for size in [rng.uniform(2, 6)])

    def bed(colour, spread):
        return (line(course, colour, ROAD_WIDTH + 2 * spread)
                + "".join(oval(x, y, r + spread, r + spread, colour) for x, y, r in verge))

    return (line(course, INK + "14", ROAD_WIDTH + 24) + at(0, 2, bed(edge, 3)) + bed(body, 0)
            + line(course, light + "58", ROAD_WIDTH * .55) + stones)


def standing(x, y, width, height):
    return x - width / 2, y - 6, x + width / 2, y + height


KEPT_CLEAR = ([road.placed(road.DRESSED_BOX, button) for button in road.BUTTONS]
              + [standing(stop.x + (road.STAND_RIGHT if stop.right else road.STAND_LEFT), stop.y, 24, 8)
                 for stop in road.stops()]
              + [standing(sight.x, sight.y - 6, sight.width, sight.height * .9) for sight in SIGHTS])


def growth(index, land):
    """(height, drawing) of the trees and rocks, which crowd the map's sides and hide neither road nor sights."""
    rng, planted = random.Random(index), []
    for x, y in spots(index, land.crowding, rng):
        drawing, radius, height = rng.choice(land.growth)
        outwards = abs(2 * x / road.WIDTH - 1)
        scale = rng.uniform(.7, .95) + .25 * outwards
        radius, height = radius * scale, height * scale
        if (rng.random() < .35 + outwards
                and y + height * .6 < BORDERS[index + 1].height_at(x) - BORDER_CLEARANCE / 2
                and all(from_road(x, y + height * share) > ROAD_WIDTH / 2 + radius for share in (0, .6))
                and not any(road.overlap(standing(x, y, radius * 1.5, height * .9), kept) for kept in KEPT_CLEAR)
                and all(np.hypot(x - px, (y - py) * 1.2) > radius * 1.35 for px, py in planted)):
            planted.append((x, y))
            yield y, at(x, -y, drawing, scale)


def litter(index, land):
    rng = random.Random(index + len(LANDS))
    return [(y, at(x, -y, rng.choice(land.litter), rng.uniform(.8, 1.2)))
            for x, y in spots(index, 330, rng) if from_road(x, y) > ROAD_WIDTH * .85]


def of_each_land(make):
    return [make(index, land) for index, land in enumerate(LANDS)]


def between(things, low, high):
    """The drawings that can show between two heights, the nearer over the farther."""
    return "".join(drawing for y, drawing in sorted(things, key=lambda thing: -thing[0])
                   if low - TALLEST < y < high + TALLEST)


def declare_pages():
    floor = sky() + "".join(of_each_land(ground)) + borders.edges()
    way = "".join(of_each_land(paving)) + borders.crossings()
    flat = [thing for things in of_each_land(litter) for thing in things]
    upright = [thing for things in of_each_land(growth) for thing in things]
    upright += [(sight.y, at(sight.x, -sight.y, sight.drawing)) for sight in SIGHTS]
    sides = box(0, 0, road.WIDTH, PAGE, 0, linear(INK + "48", (.14, INK + "00"), (.86, INK + "00"), INK + "48",
                                                  to=(1, 0)),
                "none")
    for page in range(PAGES):
        low, high = (page - 1) * PAGE, page * PAGE
        painting = floor + between(flat, low, high) + way + between(upright, low, high)
        picture_file(f"bg_level/bg_chooselevel_{page}.png", road.WIDTH, PAGE, at(0, high, painting) + sides, TOP_LEFT)


declare_pages()
