"""The palette and the strokes that every drawing shares. One light, from the upper left; one ink."""
import math
from xml.sax.saxutils import escape

from assetkit import define

INK = "#2b1747"
CREAM = "#fff6e6"
TEAL = "#19b5a5"

# light, body, shade
TONES = {
    "red": ("#ff9d8a", "#f0323e", "#8f0f2e"),
    "yellow": ("#fff6b0", "#ffc81f", "#c97400"),
    "purple": ("#e6b3ff", "#a244ea", "#4d168f"),
    "green": ("#c8ff9a", "#3fc43c", "#0c6e32"),
    "blue": ("#b0ecff", "#2297ff", "#0f3fa8"),
    "black": ("#8a8aa0", "#34344a", "#0d0d18"),
    "rock": ("#d9cfc2", "#9a8d80", "#544a45"),
    "gold": ("#fff6b0", "#ffb81f", "#b85c00"),
}
PLAIN_COLOURS = ("red", "yellow", "purple", "green", "blue")


def _stops(stops):
    """Each stop is "#rrggbb" or "#rrggbbaa", spread evenly, or (offset, colour)."""
    placed = [s if isinstance(s, tuple) else (i / (len(stops) - 1), s) for i, s in enumerate(stops)]
    return "".join(f'<stop offset="{offset:.3f}" stop-color="{colour[:7]}" '
                   f'stop-opacity="{int(colour[7:] or "ff", 16) / 255:.3f}"/>' for offset, colour in placed)


def linear(*stops, to=(0, 1)):
    """A fill that runs across its shape, downwards unless `to` says otherwise."""
    return define("linearGradient", f'x2="{to[0]}" y2="{to[1]}"', _stops(stops))


def radial(*stops, centre=(.5, .5), radius=.5):
    return define("radialGradient", f'cx="{centre[0]}" cy="{centre[1]}" r="{radius}"', _stops(stops))


def shaded(tones):
    """The fill of something round, from a name in TONES or (light, body, shade)."""
    light, body, shade = TONES[tones] if isinstance(tones, str) else tones
    return radial((0, light), (.45, body), (1, shade), centre=(.4, .32), radius=.75)


def mix(first, second, share):
    """The colour `share` of the way from one "#rrggbb" to another."""
    return "#" + "".join(f"{round(int(first[i:i + 2], 16) * (1 - share) + int(second[i:i + 2], 16) * share):02x}"
                         for i in (1, 3, 5))


WOOD = linear("#d9954f", "#a9642c", "#84461c")
RIBBON = linear("#ff6a78", "#e02a50", "#b81c46")
SUN = linear("#fff08a", "#ffc21f", "#ff8f1a")
PAPER = linear("#fff8e3", "#ffe9b8")
GLOSS = linear("#ffffffe6", "#ffffff14")
GLOW = radial("#fff1b8cc", "#fff1b800")
SOFT_SHADOW = radial((.75, "#1a0b3366"), (1, "#1a0b3300"))


def at(x, y, body, scale=1, turn=0):
    """Places a drawing; `scale` is a number or (x, y)."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({sx:.4f} {sy:.4f})">{body}</g>'


def faded(opacity, body):
    return f'<g opacity="{opacity:.3f}">{body}</g>'


def blurred(radius, body):
    blur = define("filter", 'x="-1" y="-1" width="3" height="3"', f'<feGaussianBlur stdDeviation="{radius}"/>')
    return f'<g filter="{blur}">{body}</g>'


def clipped(outline, body):
    """`body` within `outline`, which is made of shapes, ovals and boxes that stand in no group."""
    return f'<g clip-path="{define("clipPath", "", outline)}">{body}</g>'


def _paint(fill, stroke, width):
    return f'fill="{fill}" stroke="{stroke}" stroke-width="{width}" stroke-linejoin="round" stroke-linecap="round"'


def shape(path, fill, stroke=INK, width=3):
    return f'<path d="{path}" {_paint(fill, stroke, width)}/>'


def line(path, colour=INK, width=3):
    return shape(path, "none", colour, width)


def oval(x, y, rx, ry, fill, stroke="none", width=3):
    return f'<ellipse cx="{x:.2f}" cy="{y:.2f}" rx="{rx:.2f}" ry="{ry:.2f}" {_paint(fill, stroke, width)}/>'


def box(x, y, w, h, radius, fill, stroke=INK, width=3):
    return (f'<rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" rx="{radius}" '
            f'{_paint(fill, stroke, width)}/>')


def polygon(points):
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points) + "Z"


def star(radius, inner=.5, points=5):
    """The path of a star that stands on two of its points."""
    corners = [(radius * inner if i % 2 else radius, i * math.pi / points) for i in range(2 * points)]
    return polygon((d * math.sin(a), -d * math.cos(a)) for d, a in corners)


def sparkle(x, y, radius, colour="#ffffff"):
    return at(x, y, shape("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", colour, "none"), radius / 10)


def plain_text(x, y, words, size, fill=INK, anchor="middle", more=""):
    return (f'<text x="{x:.2f}" y="{y:.2f}" font-family="Cherry Bomb" font-size="{size}" text-anchor="{anchor}" '
            f'fill="{fill}" {more}>{escape(str(words))}</text>')


def text(x, y, words, size, fill="#ffffff", edge=INK, anchor="middle"):
    """Lettering is three passes: a dropped outline, the outline, the face. `y` is the baseline."""
    outline = f'stroke="{edge}" stroke-width="{size * .2:.2f}" stroke-linejoin="round"'
    return (plain_text(x, y + size * .07, words, size, edge, anchor, outline)
            + plain_text(x, y, words, size, edge, anchor, outline) + plain_text(x, y, words, size, fill, anchor))
