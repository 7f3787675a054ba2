"""The strokes that the characters are built from."""
from art.kit import INK, at, clipped, faded, line, linear, mix, oval, pair, patch, shape

BLUSH = "#ff6f8e"
MOUTH = "#6e1236"


def form(path, tones, marks="", depth=3, width=2.4):
    """An inked shape with a lit rim at the upper left and shade at the lower right; `marks` are kept inside it."""
    light, body, shade = tones
    around = f"M-900-900H900V900H-900Z{path}"

    def crescent(shift, colour):
        return at(shift * .8, shift, f'<path d="{around}" fill="{colour}" fill-rule="evenodd"/>')

    inside = (marks + faded(.42, crescent(-depth - width / 2, shade))
              + faded(.6, crescent(depth * .4 + width / 2, light)))
    return (shape(path, linear(mix(light, body, .5), body, mix(body, shade, .18)), "none")
            + clipped(patch(path, INK), inside) + line(path, INK, width))


def open_eye(iris, look=(0, 0)):
    """16 x 20, about the origin."""
    white = oval(0, 0, 8, 10, "#ffffff")
    pupil = (oval(0, .4, 6.6, 8.6, linear((.25, INK), (1, iris))) + oval(0, -.4, 4, 5.6, INK)
             + oval(-2.3, -3.6, 2.7, 3, "#ffffff") + oval(2.6, 3.4, 1.2, 1.3, "#ffffff"))
    return (white + clipped(white, at(*look, pupil)) + oval(0, 0, 8, 10, "none", INK, 1.3)
            + line("M-8-2C-7-12.6 7-12.6 8-2", INK, 2.4))


SHUT_EYES = {"happy": "M-7 3Q0-9 7 3", "shut": "M-7 1Q0 7 7 1", "tight": "M7-4L-6 2 7 5"}


def eyes(mood, apart, iris, look=(0, 0)):
    """Both eyes: "open", "wink" or one of SHUT_EYES."""
    if mood in SHUT_EYES:
        return pair(at(apart, 0, line(SHUT_EYES[mood], INK, 3.2)))
    right = line(SHUT_EYES["happy"], INK, 3.2) if mood == "wink" else open_eye(iris, look)
    return at(-apart, 0, open_eye(iris, look)) + at(apart, 0, right)


def open_mouth(path, tongue_y, tongue_size=6, width=1.8):
    tongue = oval(0, tongue_y, tongue_size, tongue_size * .75, "#ff7d92")
    return patch(path, MOUTH) + clipped(patch(path, INK), tongue) + line(path, INK, width)
