"""Packs pictures into one texture."""
from collections import namedtuple

import numpy as np
from PIL import Image

from .catalog import AssetError

MAX_SIDE = 2048
GUTTER = 1  # each picture repeats its edge this far, so that no neighbour bleeds in

# `rect` is in pixels of the texture; `trim` is the part of the picture that it shows, in units from its top left.
Placed = namedtuple("Placed", "rect trim")


def _trimmed(picture, image):
    box = image.getchannel("A").getbbox()
    if not box:
        return None, (0, 0, 0, 0)
    left, top = max(box[0] - 1, 0), max(box[1] - 1, 0)
    right, bottom = min(box[2] + 1, image.width), min(box[3] + 1, image.height)
    ux, uy = picture.width / image.width, picture.height / image.height
    trim = left * ux, top * uy, (right - left) * ux, (bottom - top) * uy
    return image.crop((left, top, right, bottom)), tuple(round(v, 3) for v in trim)


def _without(free, used):
    """The largest rectangles that are left of `free` around `used`; all are (left, top, right, bottom)."""
    kept, cut = [], set()
    for f in free:
        if used[0] >= f[2] or used[2] <= f[0] or used[1] >= f[3] or used[3] <= f[1]:
            kept.append(f)
        else:
            cut |= {(f[0], f[1], used[0], f[3]), (used[2], f[1], f[2], f[3]),
                    (f[0], f[1], f[2], used[1]), (f[0], used[3], f[2], f[3])}
    cut = sorted(r for r in cut if r[2] > r[0] and r[3] > r[1])
    return kept + [r for r in cut if not any(
        o != r and o[0] <= r[0] and o[1] <= r[1] and o[2] >= r[2] and o[3] >= r[3] for o in kept + cut)]


def _layout(sizes, width):
    free, places = [(0, 0, width, MAX_SIDE)], {}
    for name, (w, h) in sorted(sizes.items(), key=lambda item: (-item[1][1], -item[1][0], item[0])):
        fitting = [(f[1], f[0]) for f in free if f[2] - f[0] >= w and f[3] - f[1] >= h]
        if not fitting:
            return None
        y, x = min(fitting)
        places[name] = x, y, x + w, y + h
        free = _without(free, places[name])
    return (max((p[2] for p in places.values()), default=1), max((p[3] for p in places.values()), default=1)), places


def pack(title, pictures, load):
    """Returns the texture and {picture name: Placed}."""
    trimmed = {p.name: _trimmed(p, load(p)) for p in pictures}
    sizes = {n: (i.width + 2 * GUTTER, i.height + 2 * GUTTER) for n, (i, _) in trimmed.items() if i}
    layouts = [found for width in (256, 512, 1024, 1536, MAX_SIDE) if (found := _layout(sizes, width))]
    if not layouts:
        largest = max((p for p in pictures if p.name in sizes), key=lambda p: sizes[p.name][0] * sizes[p.name][1])
        raise AssetError(f"{largest.source}: {title} overflows {MAX_SIDE} x {MAX_SIDE}; its largest is {largest.name}")
    size, places = min(layouts, key=lambda layout: layout[0][0] * layout[0][1])
    texture, placed = Image.new("RGBA", size), {}
    for name, (image, trim) in trimmed.items():
        rect = 0, 0, 0, 0
        if image:
            x, y = places[name][:2]
            padded = np.pad(np.array(image), ((GUTTER, GUTTER), (GUTTER, GUTTER), (0, 0)), "edge")
            texture.paste(Image.fromarray(padded), (x, y))
            rect = x + GUTTER, y + GUTTER, image.width, image.height
        placed[name] = Placed(rect, trim)
    return texture, placed
