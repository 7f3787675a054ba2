"""A drawing in SVG and how it becomes pixels."""
import hashlib
import io
import math
import re
import subprocess

import numpy as np
from PIL import Image

from .catalog import AssetError, source

# Where a drawing's (0, 0) lies in its picture, as fractions from the top left.
CENTRE, TOP_LEFT, BOTTOM = (.5, .5), (0, 0), (.5, 1)

_definitions = {}


def digest(*parts):
    return hashlib.sha256(repr(parts).encode()).hexdigest()[:32]


def define(tag, attributes, content):
    """Declares a gradient, filter, clip path, mask or pattern for any drawing to use; returns its url(#...)."""
    name = "d" + digest(tag, attributes, content)[:12]
    _definitions[name] = f'<{tag} id="{name}" {attributes}>{content}</{tag}>'
    return f"url(#{name})"


def _used_definitions(markup, found):
    for name in re.findall(r"url\(#(d[0-9a-f]{12})\)", markup):
        if name not in found:
            found[name] = _definitions[name]
            _used_definitions(found[name], found)
    return found


class Picture:
    """`width` x `height` design units, drawn with `density` pixels to the unit."""

    def __init__(self, name, width, height, body, origin=CENTRE, density=1):
        self.name, self.width, self.height, self.origin, self.source = name, width, height, origin, source()
        view = f"{-origin[0] * width} {-origin[1] * height} {width} {height}"
        self.svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{math.ceil(width * density)}" '
                    f'height="{math.ceil(height * density)}" viewBox="{view}" preserveAspectRatio="none">'
                    f'<defs>{"".join(_used_definitions(body, {}).values())}</defs>{body}</svg>')
        self.key = digest(self.svg)

    def __repr__(self):
        return f"{self.name}:{self.key}"

    def render(self):
        drawn = subprocess.run(["rsvg-convert"], input=self.svg.encode(), capture_output=True)
        if drawn.returncode:
            raise AssetError(f"{self.source}: {self.name} cannot be drawn: {drawn.stderr.decode().strip()}")
        return png(_bleed(Image.open(io.BytesIO(drawn.stdout)).convert("RGBA")), level=1)


def _bleed(image):
    """Gives clear pixels the colour of a neighbour, or linear filtering would draw a dark fringe around shapes."""
    pixels = np.array(image)
    known = pixels[..., 3] > 0
    for target, neighbour in ((np.s_[1:], np.s_[:-1]), (np.s_[:-1], np.s_[1:]),
                              (np.s_[:, 1:], np.s_[:, :-1]), (np.s_[:, :-1], np.s_[:, 1:])):
        fill = ~known[target] & known[neighbour]
        pixels[target][fill, :3] = pixels[neighbour][fill, :3]
        known[target] |= fill
    return Image.fromarray(pixels)


def png(image, level=4):
    out = io.BytesIO()
    image.save(out, "PNG", compress_level=level)
    return out.getvalue()
