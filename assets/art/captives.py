"""Those who wait to be freed, as the field shows them: about the origin, within a ball's radius."""
from art.ball_shapes import nest_bubble
from art.cast import dragon_part, hatchling
from art.kit import GLOSS, INK, at, disc, faded, oval, radial, shaded


NIGHT = ("#6a52b8", "#43308c", INK)  # what shows through clear glass in the field


def nested(colour):
    return disc(22, shaded(NIGHT)) + at(0, 0, hatchling(colour), .5) + nest_bubble()


def caged(name):
    """The golden glass tells it from an empty bubble."""
    glass = oval(0, 0, 22, 22, radial("#ffffff", "#fff6cc", "#ffd25af0"))
    rim = oval(0, 0, 22.1, 22.1, "none", "#8a4a10", 2.6) + oval(0, 0, 22.1, 22.1, "none", "#ffe27a", 1.4)
    gloss = faded(.8, at(-11, -15, oval(0, 0, 6, 2.6, GLOSS), turn=-36))
    return glass + rim + at(0, 0, dragon_part(name), .95) + gloss
