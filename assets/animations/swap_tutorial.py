"""Level 1 waits for a tap on the swap button. The button's height follows the window's, so the hand stops above the
highest place that it can have and the card shows what to look for."""
from animations.loops import swing
from art.ball_shapes import ball
from art.board_props import lines
from art.effect_shapes import hand
from art.furniture import panel, round_button
from art.keepsakes import swap_arrows
from art.kit import at, text
from assetkit import Armature

BUTTON_X, FINGERTIP_Y = -63, 228
CARD_Y, PERIOD = 10, 2.4
DEMO_X, DEMO_Y, APART = -132, CARD_Y - 2, 54

tutorial = Armature("Tutorial", (500, 460))
tutorial.picture("card", 510, 200, panel(500, 176) + text(88, -22, "Swap balls!", 34, "#ffe04a")
                 + lines(88, 16, ("Tap the arrow button", "beside the shooter."), 23), density=1.25)
tutorial.picture("button", 60, 60, round_button(28, "teal", swap_arrows()), density=2)
tutorial.picture("hand", 140, 270, at(0, 0, hand(), (1, -1)), density=1.5)

move = tutorial.movement("tutorial_swapball", PERIOD, loop=True)
move.bone("card", y=CARD_Y)
move.bone("button", x=DEMO_X, y=DEMO_Y,
          scale=[key for start in (0, PERIOD / 2)
                 for key in ((start, 1), (start + .12, .82), (start + .35, 1, "back"))])
for side, colour in ((-1, "blue"), (1, "red")):
    hops = [(start, way * side) for start, way in ((.2, 1), (.2 + PERIOD / 2, -1))]
    move.bone(tutorial.picture(colour, 56, 56, ball(colour), density=2), scale=.9,
              x=[key for start, way in hops for key in ((start, DEMO_X + way * APART),
                                                        (start + .5, DEMO_X - way * APART, "inout"))],
              y=[key for start, way in hops for key in ((start, DEMO_Y), (start + .25, DEMO_Y + way * 44, "out"),
                                                        (start + .5, DEMO_Y, "in"))])
move.bone("hand", x=BUTTON_X, scale=.82, y=swing(PERIOD, FINGERTIP_Y - 12, 12, beats=3))
