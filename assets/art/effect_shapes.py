"""Light, smoke, splinters and lightning: the drawings that the effects are made of, all about the origin."""
import math
import random

from art.kit import (GOLD, INK, SUN, WHITE, around, at, clipped, faded, fat_text, glow, line, linear, mix, oval, patch,
                     plain_text, polar, polygon, radial, shape, sparkle, star, tones_of, trail)

FESTIVE = ("#ff5d6c", GOLD, "#6fe06a", "#5cc4ff", "#d08bff")
ICE = ("#ffffff", "#bfeeff", "#4aa3e0")


def shock_ring(radius, colour):
    """A bright rim that trails off towards the middle."""
    return oval(0, 0, radius, radius, radial((.55, colour + "00"), (.8, colour + "70"), (.89, colour), (.92, WHITE),
                                             (.95, WHITE), (1, colour + "00")))


def rays(radius, colour, count=12, share=.5):
    """Beams that fade outwards and take up `share` of the circle."""
    half = 180 * share / count
    beams = "".join(polygon([(0, 0), polar(radius, i * 360 / count - half), polar(radius, i * 360 / count + half)])
                    for i in range(count))
    return shape(beams, radial((0, colour), (.45, colour + "90"), (.97, colour + "00")), "none")


def glint(radius, colour=GOLD):
    return faded(.7, glow(0, 0, radius * .85, colour)) + sparkle(0, 0, radius)


def flying_star(radius):
    return (shape(star(radius, .52), SUN, "#a8480a", radius * .13)
            + at(-radius * .04, -radius * .06, shape(star(radius * .55, .52), "#fffbd0b0", "none")))


def impact(radius):
    """The flash of a blow or a shot."""
    return shape(star(radius, .45, 8), SUN, WHITE, radius * .07) + patch(star(radius * .52, .5, 8), WHITE)


def swirl(radius, fill, edge):
    """Three gusts that chase each other round."""
    return at(0, 0, around(3, shape("M0-30A30 30 0 0 1 30 0A38 38 0 0 0-2-22Q-7-28 0-30Z", fill, edge, 1.3)),
              radius / 30)


def droplet(length, colour):
    """Flies head first, upwards."""
    return at(0, 0, shape("M0-10C6-10 5-2 0 10C-5-2-6-10 0-10Z", colour, "none")
              + oval(-.4, -5.6, 1.8, 2.8, WHITE), length / 20)


def bubble(radius, colour="#bff3ff"):
    return (oval(0, 0, radius, radius, radial((.5, colour + "10"), (1, colour + "a0")), WHITE, radius * .11)
            + at(-radius * .36, -radius * .44, oval(0, 0, radius * .3, radius * .17, WHITE), turn=-38))


def jagged(radius, inner, points, seed):
    """The path of a comic-book bang."""
    rng = random.Random(seed)
    return polygon(polar(radius * (inner if i % 2 else 1) * rng.uniform(.8, 1),
                         (i + rng.uniform(-.2, .2)) * 180 / points) for i in range(2 * points))


def bang(radius, colours, seed=1, edge="none"):
    """Bangs within each other, the outermost colour first."""
    return "".join(shape(jagged(radius * (1 - i * .24), .62, 12, seed), colour, "none" if i else edge, radius * .045)
                   for i, colour in enumerate(colours))


def puff(radius, tones, seed=1):
    """A billow of smoke or flame; `tones` is (light, body, shade)."""
    rng = random.Random(seed)
    lobes = [(*polar(radius * .5, i * 60 + rng.uniform(-14, 14)), radius * rng.uniform(.36, .48)) for i in range(6)]
    lobes.append((0, 0, radius * .55))

    def layer(shift, size, colour):
        return "".join(oval(x - shift * r, y - shift * r * 1.2, r * size, r * size, colour) for x, y, r in lobes)

    light, body, shade = tones
    return layer(0, 1, shade) + clipped(layer(0, 1, shade), layer(.16, .9, body) + faded(.6, layer(.3, .62, light)))


def splinter(radius, tones, seed, corners=5):
    """A broken piece with one lit and one shaded facet."""
    rng = random.Random(seed)
    points = [polar(radius * rng.uniform(.65, 1), (i + rng.uniform(-.2, .2)) * 360 / corners) for i in range(corners)]
    light, body, shade = tones
    return (shape(polygon(points), body, "none")
            + shape(polygon([points[-1], points[0], (0, 0), points[-2]]), light, "none")
            + shape(polygon([points[1], points[2], (0, 0)]), mix(body, shade, .5), "none")
            + shape(polygon(points), "none", shade, radius * .13))


def zigzag(start, end, kinks, sway, rng):
    """The points of a lightning stroke between two points."""
    (x0, y0), (x1, y1) = start, end
    length = math.hypot(x1 - x0, y1 - y0)
    points = [start]
    for i in range(1, kinks):
        along, aside = (i + rng.uniform(-.35, .35)) / kinks, (-1) ** i * rng.uniform(.15, 1) * sway / length
        points.append((x0 + (x1 - x0) * along - (y1 - y0) * aside, y0 + (y1 - y0) * along + (x1 - x0) * aside))
    return [*points, end]


def lightning(points, width):
    path = trail(points)
    return "".join(line(path, colour, width * times) for colour, times in (
        ("#3d8bff30", 4.4), ("#3d8bff60", 3), ("#6fdcff", 1.8), (WHITE, 1)))


def candy_text(x, y, words, size, tones="gold"):
    """Fat, glossy lettering for cheers; `tones` is a name in TONES or (light, body, shade)."""
    light, body, shade = tones_of(tones)

    def layer(drop, colour, width):
        return fat_text(x, y + size * drop, words, size, colour, size * width)

    return (layer(.11, INK, .22) + layer(0, INK, .22) + layer(.05, shade, 0) + layer(-.02, WHITE, 0)
            + plain_text(x, y, words, size, linear((.3, light), (.75, body))))


def hand():
    """A gloved hand that points up, its fingertip on the origin and its cuff ending 128 below."""
    glove = ("M-11 11C-11-3 11-3 11 11V42C14 33 28 35 29 46C34 39 46 43 45 54C51 49 60 54 59 64C59 82 54 96 46 106H2"
             "C-8 96-24 82-33 68C-39 57-25 49-18 59L-11 68Z")
    return (at(3, 5, shape(glove, "#1a0b3344", "none"))
            + shape(glove, linear(WHITE, (.55, "#fff6ee"), (1, "#d5c2ee"), to=(.7, 1)), INK, 3.5)
            + line("M11 42V56M29 46V59M45 54V64", INK, 2.6) + line("M14 78L16 92M27 78V92M39 79L37 92", "#b9a3d8", 2.6)
            + shape("M0 103H48Q54 103 54 109V120Q54 126 48 126H0Q-6 126-6 120V109Q-6 103 0 103Z",
                    linear("#5fe6d2", "#19b5a5", "#0c7f7e"), INK, 3.5) + line("M2 110H30", "#ffffff90", 3))


def arrowhead(size, fill=SUN):
    """Points up."""
    return at(0, 0, shape("M0-9L12 7Q6 5 0 3Q-6 5-12 7Z", fill, INK, 2.2), size / 12)
