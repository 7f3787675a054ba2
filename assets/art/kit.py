"""The palette and the strokes that every drawing shares. One light, from the upper left; one ink."""
import math
from xml.sax.saxutils import escape

from assetkit import define

INK = "#2b1747"
CREAM = "#fff6e6"
TEAL = "#19b5a5"
WHITE = "#ffffff"
GOLD = "#ffd84a"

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
    "teal": ("#b4fff0", TEAL, "#0a5f6b"),
    "slate": ("#d9d0f0", "#8f82b8", "#463a70"),
    "steel": (WHITE, "#aebbd6", "#4c5680"),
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


def tones_of(tones):
    """(light, body, shade), given as such or by a name in TONES."""
    return TONES[tones] if isinstance(tones, str) else tones


def shaded(tones):
    """The fill of something round."""
    light, body, shade = tones_of(tones)
    return radial((0, light), (.45, body), (1, shade), centre=(.4, .32), radius=.75)


def mix(first, second, share):
    """The colour `share` of the way from one "#rrggbb" to another."""
    return "#" + "".join(f"{round(int(first[i:i + 2], 16) * (1 - share) + int(second[i:i + 2], 16) * share):02x}"
                         for i in (1, 3, 5))


WOOD = linear("#d9954f", "#a9642c", "#84461c")
RIBBON = linear("#ff6a78", "#e02a50", "#b81c46")
SUN = linear("#fff08a", "#ffc21f", "#ff8f1a")
BRASS = linear("#fff6b0", "#ffc21f", "#d97706", to=(.6, 1))
PAPER = linear("#fff8e3", "#ffe9b8")
GLOSS = linear("#ffffffe6", "#ffffff14")
GLOW = radial("#fff1b8cc", "#fff1b800")


def polar(distance, degrees):
    """The point that far from the origin, clockwise from straight up."""
    return distance * math.sin(math.radians(degrees)), -distance * math.cos(math.radians(degrees))


def wave(phase, offset=0):
    """A sine that makes one turn as `phase` runs from 0 to 1."""
    return math.sin(2 * math.pi * (phase + offset))


def at(x, y, body, scale=1, turn=0):
    """Places a drawing; `scale` is a number or (x, y)."""
    sx, sy = scale if isinstance(scale, tuple) else (scale, scale)
    return f'<g transform="translate({x:.2f} {y:.2f}) rotate({turn:.2f}) scale({sx:.4f} {sy:.4f})">{body}</g>'


def mirrored(body):
    return at(0, 0, body, (-1, 1))


def pair(body):
    return mirrored(body) + body


def around(count, body, turn=0):
    """`count` copies of a drawing, evenly turned about the origin."""
    return "".join(at(0, 0, body, turn=turn + 360 * i / count) for i in range(count))


def group(*things):
    """Drawings given as (x, y, drawing) or (x, y, drawing, scale), the nearer ones over the farther."""
    return "".join(at(*thing) for thing in sorted(things, key=lambda thing: thing[1]))


def dashed(pattern, body):
    return f'<g stroke-dasharray="{pattern}">{body}</g>'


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


def patch(path, fill):
    return shape(path, fill, "none")


def line(path, colour=INK, width=3):
    return shape(path, "none", colour, width)


def stem(path, colour, thickness, edge=INK, width=1.8):
    """A thick line with an outline `width` wide."""
    return line(path, edge, thickness + 2 * width) + line(path, colour, thickness)


def oval(x, y, rx, ry, fill, stroke="none", width=3):
    return f'<ellipse cx="{x:.2f}" cy="{y:.2f}" rx="{rx:.2f}" ry="{ry:.2f}" {_paint(fill, stroke, width)}/>'


def disc(radius, fill, stroke="none", width=1.5):
    return oval(0, 0, radius, radius, fill, stroke, width)


def box(x, y, w, h, radius, fill, stroke=INK, width=3):
    return (f'<rect x="{x:.2f}" y="{y:.2f}" width="{w:.2f}" height="{h:.2f}" rx="{radius}" '
            f'{_paint(fill, stroke, width)}/>')


def ellipse(x, y, rx, ry):
    """The path of an ellipse."""
    return f"M{x - rx} {y}a{rx} {ry} 0 1 0 {2 * rx} 0a{rx} {ry} 0 1 0 {-2 * rx} 0Z"


def trail(points):
    """The open path through some points."""
    return "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in points)


def polygon(points):
    return trail(points) + "Z"


def star(radius, inner=.5, points=5):
    """The path of a star that stands on two of its points."""
    return polygon(polar(radius * inner if i % 2 else radius, i * 180 / points) for i in range(2 * points))


def glow(x, y, radius, colour, flat=1, core=None):
    """Light that dies away outwards, from "#rrggbb" or "#rrggbbaa"; `flat` is its height against its width."""
    strength = int(colour[7:] or "ff", 16)
    stops = [(place, f"{colour[:7]}{round(strength * share):02x}") for place, share in ((.25, .74), (.6, .26), (1, 0))]
    return oval(x, y, radius, radius * flat, radial((0, core or colour), *stops))


def sparkle(x, y, radius, colour="#ffffff"):
    return at(x, y, shape("M0-10Q1-1 10 0Q1 1 0 10Q-1 1-10 0Q-1-1 0-10Z", colour, "none"), radius / 10)


def plain_text(x, y, words, size, fill=INK, anchor="middle", more=""):
    return (f'<text x="{x:.2f}" y="{y:.2f}" font-family="Cherry Bomb" font-size="{size}" text-anchor="{anchor}" '
            f'fill="{fill}" {more}>{escape(str(words))}</text>')


def fat_text(x, y, words, size, colour, width, anchor="middle"):
    """Words of one colour, swollen by a stroke of that width."""
    return plain_text(x, y, words, size, colour, anchor,
                      f'stroke="{colour}" stroke-width="{width:.2f}" stroke-linejoin="round"')


def lettering_passes(x, y, words, size, fill, edge, anchor="middle"):
    """A dropped outline, the outline, the face."""
    return (*(fat_text(x, y + size * drop, words, size, edge, size * .2, anchor) for drop in (.07, 0)),
            plain_text(x, y, words, size, fill, anchor))


def text(x, y, words, size, fill="#ffffff", edge=INK, anchor="middle"):
    """`y` is the baseline."""
    return "".join(lettering_passes(x, y, words, size, fill, edge, anchor))
