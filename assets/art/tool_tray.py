"""The tray along the bottom of the play screen and the five tools on it, which are shown at half their size."""
import random

from art import ball_shapes as balls
from art.kit import (BRASS, GLOSS, INK, RIBBON, WOOD, around, at, box, clipped, disc, faded, line, linear, oval, radial,
                     shape, wave)
from assetkit import TOP_LEFT, define, frame

SHEET = "processingBatchNode"
SIZE = 130
TOOL_XS = (72, 180, 288, 396, 504)
GREYED = define("filter", 'color-interpolation-filters="sRGB"',
                '<feColorMatrix values=".19 .36 .07 0 .1  .18 .34 .07 0 .07  .19 .36 .07 0 .17  0 0 0 1 0"/>')


def rocking_hammer(phase=0):
    return at(0, 0, balls.tilted_hammer(35 + 22 * wave(phase)), 1.08)


# name: (drawing, frames of its loop, the middle and the edge of its medallion)
TOOLS = {"hammer": (rocking_hammer, 7, ("#5fe6d2", "#0b6f78")),
         "specicalstar": (balls.wishing_star, 6, ("#c47bff", "#4d168f")),
         "explore_row": (balls.row_ball, 9, ("#58b8ff", "#12328f")),
         "boom": (balls.bomb, 6, ("#fff3a0", "#ff8a3d")),
         "changecolor": (balls.rainbow_ball, 11, ("#ffb8e6", "#a81f7a"))}


def medallion(icon, colours, rays=""):
    """Opaque, so that the grey one that is laid over an empty tool hides all of it."""
    return (disc(61, BRASS, INK, 5) + disc(53, radial(*colours), "#7a3a00", 3) + rays
            + line("M-53-22A57.5 57.5 0 0 1-14-55.5", "#ffffffd0", 3) + at(0, 0, icon, 2.08))


def tool_frames(name, draw, count, colours):
    def add(suffix, body):
        frame(SHEET, f"tool_{name}_{suffix}.png", SIZE, SIZE, body)

    add("normal", medallion(draw(), colours))
    add("disable", f'<g filter="{GREYED}">{medallion(draw(), colours)}</g>')
    for i in range(count):
        rays = around(10, shape("M0 0L-8-51H8Z", "#ffffff70", "none"), 36 * i / count) + disc(57, "none", "#fffbd0", 5)
        add(i, medallion(draw(i / count), colours, rays))


def tray():
    rng = random.Random(3)
    grain = "".join(line(f"M{rng.uniform(-20, 560):.0f} {rng.uniform(20, 72):.0f}"
                         f"q20-2 40 0t{rng.uniform(20, 50):.0f} 0", "#5a2f1738", 1.4) for _ in range(34))
    recesses = "".join(oval(x, 31, 39, 39, "#f0b26b70") + oval(x, 29.5, 38, 38, "#4a2412") for x in TOOL_XS)
    nails = "".join(oval(x, 44, 4, 4, BRASS, "#4a2412", 1.5) for x in (18, 126, 234, 342, 450, 558))
    return (box(-4, 4, 584, 80, 0, WOOD, INK, 2.5) + grain + clipped(box(0, 6, 576, 80, 0, INK), recesses) + nails
            + box(-4, 12, 584, 4, 0, "#3a1a0c40", "none")
            + box(-4, 2, 584, 10, 0, linear("#ffd699", "#c98545"), INK, 2.2))


def stand():
    return (oval(0, 12, 62, 9, "#2b100a70") + box(-52, -4, 104, 18, 8, BRASS, INK, 4)
            + box(-44, -19, 88, 19, 9, RIBBON, INK, 4) + line("M-42 5H42", "#ffffffa0", 2.5))


for tool, details in TOOLS.items():
    tool_frames(tool, *details)
frame(SHEET, "tool_base.png", SIZE, 48, stand())
frame(SHEET, "board_tool_number.png", 76, 60,
      box(-34, -26, 68, 52, 26, RIBBON, INK, 5) + box(-30, -22, 60, 44, 22, "none", "#ffe9b8", 3)
      + faded(.5, oval(0, -12, 17, 7, GLOSS)))
frame(SHEET, "board_item.png", 576, 80, tray(), TOP_LEFT, 1.5)
