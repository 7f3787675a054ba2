"""Skeletal animations. Sources use SVG's axes, y down; the file holds the game's, y up."""
import json

from . import catalog
from .packing import pack
from .picture import CENTRE, Picture, png

EASES = ("linear", "step", "in", "out", "inout", "back", "elastic", "bounce")


def _fail(message):
    raise catalog.AssetError(f"{catalog.source()}: {message}")


def _keys(value, factor=1):
    """A constant, or keys (time, value) and (time, value, ease), the ease shaping the way into that key."""
    keys = value if isinstance(value, list) else [(0, value)]
    if not keys or any(a[0] > b[0] for a, b in zip(keys, keys[1:])):
        _fail("keys must be in order of time")
    if any(key[2] not in EASES for key in keys if len(key) > 2):
        _fail(f"an ease is one of {', '.join(EASES)}")
    return [[round(key[0], 4), round(key[1] * factor, 3), key[2] if len(key) > 2 else "linear"] for key in keys]


class Movement:
    def __init__(self, armature, duration, loop):
        self.armature, self.data = armature, {"duration": duration, "loop": loop, "bones": []}

    def bone(self, picture=None, *, name="", parent=None, x=0, y=0, rotation=0, scale=1, scale_x=None, scale_y=None,
             opacity=1, additive=False):
        """Adds a bone over those before it and returns it, to be another's `parent`.

        `picture` is a name, None, or swaps [(time, name or None), ...]. A bone moves and fades with its parent.
        """
        swaps = picture if isinstance(picture, list) else [(0, picture)]
        for _, shown in swaps:
            if shown is not None and shown not in self.armature.drawn:
                _fail(f"{self.armature.name} has no picture {shown}")
        self.data["bones"].append({
            "name": name, "parent": -1 if parent is None else parent, "additive": additive,
            "picture": [[round(time, 4), shown or ""] for time, shown in swaps],
            "x": _keys(x), "y": _keys(y, -1), "rotation": _keys(rotation), "opacity": _keys(opacity),
            "scaleX": _keys(scale if scale_x is None else scale_x),
            "scaleY": _keys(scale if scale_y is None else scale_y)})
        return len(self.data["bones"]) - 1


class Armature(catalog.Output):
    """Effects/<name>.ExportJson and its texture. `size` is its box, centred on its position."""

    def __init__(self, name, size):
        self.name, self.size, self.drawn, self.movements = name, size, {}, {}
        catalog.add(f"Effects/{name}", self)

    def picture(self, name, width, height, body, origin=CENTRE, density=1):
        """Declares a picture whose (0, 0) sits on the bone that shows it; returns its name."""
        catalog.claim(f"{self.name} picture", name)
        self.drawn[name] = Picture(name, width, height, body, origin, density)
        return name

    def movement(self, name, duration, loop=False):
        catalog.claim(f"{self.name} movement", name)
        if duration <= 0:
            _fail(f"the movement {name} takes no time")
        self.movements[name] = Movement(self, duration, loop)
        return self.movements[name]

    def pictures(self):
        return list(self.drawn.values())

    def recipe(self):
        return self.name, self.size, {name: movement.data for name, movement in self.movements.items()}

    def make(self, load, settings):
        texture, placed = pack(self.name, self.pictures(), load)
        pictures = {}
        for name, picture in self.drawn.items():
            rect, (x, y, w, h) = placed[name]
            left, top = x - picture.origin[0] * picture.width, y - picture.origin[1] * picture.height
            pictures[name] = {"rect": rect, "quad": [round(left, 3), round(-top - h, 3), w, h]}
        data = {"name": self.name, "texture": f"Effects/{self.name}.png", "size": self.size, "pictures": pictures,
                "movements": self.recipe()[2]}
        return {data["texture"]: png(texture),
                f"Effects/{self.name}.ExportJson": json.dumps(data, separators=(",", ":")).encode()}
