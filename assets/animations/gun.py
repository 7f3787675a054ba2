"""The gun, which turns about the loaded ball and leaves it in view, and the sign that counts the shots."""
from animations.loops import pulse
from art.effect_shapes import impact
from art.furniture import leaf
from art.kit import (BRASS, GLOW, INK, RIBBON, SUN, WOOD, around, at, box, clipped, disc, line, linear, oval, radial,
                     shape, sparkle)
from assetkit import Armature

gun = Armature("gun", (100, 160))
BREECH_Y = -20


def barrel():
    """Stands on its origin, cut away where the ball sits."""
    outline = "M-28 8Q-29-20-22-44H22Q29-20 28 8A31 31 0 0 0-28 8Z"
    enamel = linear((0, "#12968f"), (.25, "#7ff5df"), (.55, "#19b5a5"), (1, "#075563"), to=(1, 0))
    metal = linear((0, "#e8961a"), (.25, "#fff6b0"), (.55, "#ffc21f"), (1, "#b85c00"), to=(1, 0))
    scales = "".join(line(f"M{-35 + 5 * (row % 2)} {-38 + 7 * row}" + "q5 8 10 0" * 7, "#07556370", 1.2)
                     for row in range(6))
    return (shape(outline, enamel, "none") + clipped(shape(outline, INK), scales) + shape(outline, "none", INK, 2.5)
            + shape("M-23-40Q0-36 23-40L28-53Q0-59-28-53Z", metal, INK, 2.4)
            + shape("M-29-58Q0-63 29-58Q32-54 29-50Q0-54-29-50Q-32-54-29-58Z", RIBBON, INK, 2.2)
            + line("M-22-56.5Q-14-58-6-58", "#ffffffa0", 1.5))


def collar():
    gem = shape("M0-7L6 0 0 7-6 0Z", linear("#ffb0b8", "#e02a50"), INK, 1.6) + sparkle(-1.5, -2, 2.4)
    return (disc(28, "none", INK, 10) + disc(28, "none", BRASS, 5.8)
            + line("M-26-10.5A28 28 0 0 1-12-25.3", "#ffffffd0", 1.8)
            + around(8, oval(0, -28, 1.3, 1.3, "#b85c00"), 22.5) + at(0, -31, gem))


def wing():
    """The right one; it is hinged at its origin."""
    return (shape("M-2 4Q2-18 24-22Q20-15 23-9Q16-9 16-1Q10-4 7 5Z", SUN, INK, 2)
            + line("M2-2L18-17M4 0L15-7", "#d97706", 1.2))


def sign_board():
    """The count is drawn 19 below the origin."""
    return (box(-64, -28, 128, 94, 22, WOOD, INK, 4.5) + line("M-48-21H48", "#ffd699", 3)
            + box(-53, -15, 106, 69, 14, linear("#fff8e3", "#f5cf8c"), "#6b3410", 3)
            + leaf(-56, -22, .9, -106) + leaf(-54, -24, .72, -41)
            + "".join(oval(x, 58, 3, 3, "#fff08a", "#4a2412", 1.5) for x in (-52, 52)))


def sign_post():
    return (oval(0, 150, 34, 8, "#0c3a2470") + box(-9, 40, 18, 110, 4, linear("#e0a25c", "#84461c", to=(1, 0)), INK, 4)
            + line("M-9 126Q2 120 9 108M-9 98Q2 94 9 84", "#2f9e4a", 5)
            + shape("M-22 153L-24 136-13 146-8 132 0 146 9 133 13 146 25 137 21 153Z", "#52bf4c", "#14532f", 2.5))


gun.picture("barrel", 72, 140, barrel(), density=2)
gun.picture("collar", 84, 84, collar(), density=2)
gun.picture("wing", 56, 52, wing(), density=2)
gun.picture("glow", 90, 90, disc(44, GLOW), density=.7)
gun.picture("flash", 84, 84, impact(38))
gun.picture("puff", 32, 32, disc(15, radial((.6, "#ffffff"), (1, "#e9dcff00"))))
gun.picture("board", 160, 150, sign_board(), density=1.25)
gun.picture("post", 80, 324, sign_post(), density=1.25)


def assemble(movement, flap, length, girth, collar_scale=1):
    """`flap` is the keys of the wings' rotation; `length` and `girth` are those of the barrel's scale."""
    for side in (-1, 1):
        shoulder = movement.bone(x=24 * side, y=-24, scale_x=side, scale_y=1)
        movement.bone("wing", parent=shoulder, rotation=flap)
    movement.bone("barrel", y=BREECH_Y, scale_x=girth, scale_y=length)
    movement.bone("collar", scale=collar_scale)


assemble(gun.movement("gun_stand", 2, loop=True), pulse(2, 0, 12), pulse(2, 1, 1.025), pulse(2, 1, .99))

ready = gun.movement("gun_ready", .5, loop=True)
ready.bone("glow", y=-74, scale=pulse(.5, .75, 1))
assemble(ready, pulse(.5, -14, 10), pulse(.5, .92, .89), pulse(.5, 1.04, 1.07))

shoot = gun.movement("gun_shoot", .42)
shoot.bone("flash", y=-92, scale=[(0, .3), (.12, 1.1, "out")], opacity=[(0, 1), (.08, 1), (.18, 0)])
assemble(shoot, [(0, -14), (.1, 38, "out"), (.42, 0, "back")],
         [(0, .86), (.06, 1.18, "out"), (.16, .86, "inout"), (.42, 1, "back")],
         [(0, 1.1), (.06, .94, "out"), (.16, 1.08, "inout"), (.42, 1, "back")],
         [(0, 1), (.08, 1.08, "out"), (.3, 1, "inout")])
for drift_x, drift_y in ((-34, -92), (-15, -108), (16, -110), (35, -90)):
    shoot.bone("puff", x=[(0, drift_x / 4), (.4, drift_x, "out")], y=[(0, -80), (.4, drift_y, "out")],
               scale=[(0, .3), (.4, 1.1, "out")], opacity=[(0, 0), (.06, .9), (.4, 0)])

counter = gun.movement("ball_board", 3, loop=True)
counter.bone("post")
counter.bone("board", name="board", rotation=pulse(3, -2, 2))
