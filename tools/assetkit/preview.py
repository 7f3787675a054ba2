"""Contact sheets and film strips, for looking at the art without starting the game."""
import math

import numpy as np
from PIL import Image, ImageDraw

from .armature import Armature

BACKDROP = (74, 49, 148, 255)
POSES = 8


def _page(cells, width=1600):
    """Lays (caption, image) out in rows."""
    places, x, y, tallest = [], 0, 0, 0
    for caption, image in cells:
        step = max(image.width, 6 * len(caption)) + 8
        if x and x + step > width:
            x, y, tallest = 0, y + tallest + 22, 0
        places.append((x, y))
        x, tallest = x + step, max(tallest, image.height)
    page = Image.new("RGBA", (width, y + tallest + 22), (43, 23, 71, 255))
    for (x, y), (caption, image) in zip(places, cells):
        page.paste(Image.alpha_composite(Image.new("RGBA", image.size, BACKDROP), image), (x, y + 14))
        ImageDraw.Draw(page).text((x, y + 2), caption)
    return page


def _ease(name, t):
    if name == "bounce":
        t, floor = next((t - mid, floor) for end, mid, floor in (
            (4 / 11, 0, 0), (8 / 11, 6 / 11, .75), (10 / 11, 9 / 11, .9375), (2, 21 / 22, .984375)) if t < end)
        return 7.5625 * t * t + floor
    return {"linear": t, "step": 0, "in": t * t, "out": t * (2 - t), "inout": (1 - math.cos(math.pi * t)) / 2,
            "back": 1 + 2.70158 * (t - 1) ** 3 + 1.70158 * (t - 1) ** 2,
            "elastic": 2 ** (-10 * t) * math.sin((t - .075) * math.tau / .3) + 1}[name]


def _value(keys, time):
    for (t0, v0, _), (t1, v1, ease) in zip(keys, keys[1:]):
        if t0 <= time < t1:
            return v0 + (v1 - v0) * _ease(ease, (time - t0) / (t1 - t0))
    return keys[0][1] if time < keys[0][0] else keys[-1][1]


def _pose(armature, movement, time, load):
    """Yields (image, matrix from its pixels to the armature with y down, opacity) for each bone that shows."""
    posed = []
    for bone in movement.data["bones"]:
        x, y, turn, sx, sy, opacity = (_value(bone[k], time) for k in "x y rotation scaleX scaleY opacity".split())
        cos, sin = math.cos(math.radians(turn)), math.sin(math.radians(turn))
        matrix, faded = posed[bone["parent"]] if bone["parent"] >= 0 else (np.eye(3), 1)
        matrix = matrix @ [[cos * sx, -sin * sy, x], [sin * sx, cos * sy, -y], [0, 0, 1]]
        posed.append((matrix, faded * min(max(opacity, 0), 1)))
        shown = ([""] + [name for start, name in bone["picture"] if start <= time])[-1]
        if shown and posed[-1][1] > 0 and abs(np.linalg.det(matrix)) > 1e-6:
            p, image = armature.drawn[shown], load(armature.drawn[shown])
            yield image, matrix @ [[p.width / image.width, 0, -p.origin[0] * p.width],
                                   [0, p.height / image.height, -p.origin[1] * p.height], [0, 0, 1]], posed[-1][1]


def _strip(armature, name, load):
    movement = armature.movements[name]
    times = [movement.data["duration"] * (i + .5) / POSES for i in range(POSES)]
    poses = [list(_pose(armature, movement, time, load)) for time in times]
    corners = np.array([(0, 0, 1)] + [matrix @ (x, y, 1) for pose in poses for image, matrix, _ in pose
                                      for x in (0, image.width) for y in (0, image.height)])[:, :2]
    low, high = np.maximum(corners.min(0), (-420, -640)), np.minimum(corners.max(0), (420, 640))
    zoom = min(1.5, 390 / max(high[0] - low[0], 1))
    size = tuple(int(v) + 1 for v in (high - low) * zoom)
    view = np.array([[zoom, 0, -low[0] * zoom], [0, zoom, -low[1] * zoom], [0, 0, 1]])
    for time, pose in zip(times, poses):
        cell = Image.new("RGBA", size)
        for image, matrix, opacity in pose:
            layer = image.transform(size, Image.AFFINE, tuple(np.linalg.inv(view @ matrix)[:2].ravel()), Image.BILINEAR)
            layer.putalpha(layer.getchannel("A").point(lambda alpha: int(alpha * opacity)))
            cell.alpha_composite(layer)
        yield f"{name} {time:.2f}", cell


def write(outputs, load, folder):
    """One page for each source file, each frame alone at its design size, and one strip for each armature."""
    (folder / "frames").mkdir(parents=True, exist_ok=True)
    pages = {}
    for output in outputs.values():
        if isinstance(output, Armature):
            pages[f"armature_{output.name}"] = [c for name in output.movements for c in _strip(output, name, load)]
            continue
        for picture in output.pictures():
            image = load(picture).resize((round(picture.width), round(picture.height)), Image.LANCZOS)
            if ":" not in picture.name:
                image.save(folder / "frames" / picture.name.split("/")[-1], "PNG", compress_level=1)
            pages.setdefault(picture.source.split("/")[-1].split(".")[0], []).append((picture.name, image))
    for name, cells in pages.items():
        _page(cells).convert("RGB").save(folder / f"{name}.png", compress_level=1)
