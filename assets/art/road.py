"""The road across the world map, and where each level stands on it. Points are (x, height above the map's foot)."""
import math
from collections import namedtuple

import numpy as np

from assetkit import AssetError

WIDTH, HEIGHT = 576, 5320
LEVELS_PER_LAND = 20
TOP_BAR = 76
BUTTON = 56

# The bends of each land. Its first and last levels stand on the first and last of them.
BENDS = (
    ((150, 120), (275, 95), (415, 110), (510, 195), (470, 305), (330, 340), (185, 335), (72, 415), (105, 540),
     (250, 590), (405, 580), (508, 670), (460, 790), (315, 820), (170, 810), (80, 885), (120, 990)),
    ((175, 1135), (285, 1195), (415, 1175), (512, 1250), (492, 1375), (378, 1435), (245, 1395), (120, 1405),
     (62, 1520), (135, 1630), (280, 1640), (415, 1635), (505, 1730), (440, 1845), (300, 1860), (170, 1860), (95, 1925),
     (140, 2010)),
    ((175, 2155), (295, 2180), (395, 2245), (335, 2345), (190, 2335), (68, 2390), (75, 2520), (205, 2570),
     (345, 2535), (470, 2530), (520, 2630), (455, 2725), (315, 2720), (175, 2735), (135, 2850), (240, 2925),
     (385, 2915), (490, 3015)),
    ((480, 3165), (370, 3230), (215, 3195), (78, 3240), (68, 3375), (190, 3445), (320, 3430), (455, 3465),
     (497, 3585), (460, 3705), (335, 3735), (205, 3690), (78, 3730), (68, 3865), (190, 3935), (350, 3920),
     (480, 4015)),
    ((475, 4165), (345, 4215), (210, 4190), (85, 4225), (70, 4335), (170, 4390), (300, 4355), (405, 4385),
     (385, 4480), (265, 4520), (255, 4610), (360, 4635), (435, 4690), (345, 4765), (200, 4745), (75, 4775),
     (80, 4880), (205, 4895), (335, 4885), (420, 4955), (415, 5060)),
)
GARDEN_GATE, KEEP_GATE = (70, 175), (415, 5120)
SAMPLES_PER_BEND = 24
SPREADING_ROUNDS = 80

# Boxes are (left, bottom, right, top) about a button's centre.
BUTTON_BOX = (-BUTTON / 2, -BUTTON / 2, BUTTON / 2, BUTTON / 2)
DRESSED_BOX = (-33, -41, 33, 57)  # with its number below and its stars above
FOX_BOX = (-28, 0, 28, 64)  # about his feet
STAND_RIGHT, STAND_LEFT = 50, -70

Stop = namedtuple("Stop", "x y right waypoints")


def spline(points, samples):
    """A Catmull-Rom curve through the points, `samples` to each stretch."""
    p = np.array([points[0], *points, points[-1]], float)
    t = np.arange(samples)[:, None] / samples
    stretches = [b + t * (c - a + t * (2 * a - 5 * b + 4 * c - d + t * (3 * (b - c) + d - a))) / 2
                 for a, b, c, d in zip(p, p[1:], p[2:], p[3:])]
    return np.vstack([*stretches, p[-1:]])


_corners = [GARDEN_GATE, *(bend for land in BENDS for bend in land), KEEP_GATE]
LINE = spline(_corners, SAMPLES_PER_BEND)
_travelled = np.concatenate([[0], np.cumsum(np.hypot(*np.diff(LINE, axis=0).T))])
LENGTH = _travelled[-1]


def point_at(distance):
    return tuple(round(float(np.interp(distance, _travelled, LINE[:, axis])), 1) for axis in (0, 1))


def heading_at(distance):
    """Degrees anticlockwise from the right."""
    (x0, y0), (x1, y1) = point_at(distance - 8), point_at(distance + 8)
    return math.degrees(math.atan2(y1 - y0, x1 - x0))


def _distance_along(point):
    return _travelled[np.hypot(*(LINE - point).T).argmin()]


def placed(bounds, point):
    return bounds[0] + point[0], bounds[1] + point[1], bounds[2] + point[0], bounds[3] + point[1]


def overlap(a, b):
    return max(min(a[2], b[2]) - max(a[0], b[0]), 0) * max(min(a[3], b[3]) - max(a[1], b[1]), 0)


def _in_view(bounds):
    return bounds[0] >= 0 and bounds[1] >= 0 and bounds[2] <= WIDTH and bounds[3] <= HEIGHT - TOP_BAR


def _covered(bounds, what, others):
    return sum(overlap(bounds, placed(what, other)) for other in others)


def _stand(button, others):
    """Where the fox hides no button, and as little as he can of stars and numbers; None if the level is cramped."""
    dressed = placed(DRESSED_BOX, button)
    if not _in_view(dressed) or _covered(dressed, DRESSED_BOX, others):
        return None
    sides = [(button[0] + offset, button[1]) for offset in (STAND_RIGHT, STAND_LEFT)]
    free = [feet for feet in sides
            if _in_view(placed(FOX_BOX, feet)) and not _covered(placed(FOX_BOX, feet), BUTTON_BOX, others)]
    return min(free, key=lambda feet: _covered(placed(FOX_BOX, feet), DRESSED_BOX, others), default=None)


def _spread(land):
    """How far along the road a land's levels stand: evenly, but for more room around any that would be cramped."""
    first, last = _distance_along(land[0]), _distance_along(land[-1])
    gaps = np.ones(LEVELS_PER_LAND - 1)
    for _ in range(SPREADING_ROUNDS):
        distances = first + (last - first) * np.cumsum([0, *gaps]) / gaps.sum()
        points = [point_at(distance) for distance in distances]
        cramped = [i for i, point in enumerate(points) if not _stand(point, points[:i][-1:] + points[i + 1:i + 2])]
        if not cramped:
            break
        for i in cramped:
            gaps[max(i - 1, 0):i + 1] *= 1.01
    return distances


_distances = [distance for land in BENDS for distance in _spread(land)]
BUTTONS = [point_at(distance) for distance in _distances]
# How far along the road each land gives way to the next.
CROSSINGS = [(_distances[i - 1] + _distances[i]) / 2 for i in range(LEVELS_PER_LAND, len(BUTTONS), LEVELS_PER_LAND)]


def stops():
    """Every level's place; fails if a bend leaves one without room."""
    made, last_stand = [], 0
    for level, button in enumerate(BUTTONS, 1):
        feet = _stand(button, BUTTONS[:level - 1] + BUTTONS[level:])
        if not feet:
            raise AssetError(f"assets/art/road.py: level {level} leaves no room for its stars, its number or the fox")
        stand = _distance_along(feet)
        waypoints = [point_at(last_stand + (stand - last_stand) * share) for share in (1 / 3, 2 / 3)]
        made.append(Stop(*button, feet[0] > button[0], waypoints))
        last_stand = stand
    return made
