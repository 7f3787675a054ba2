"""The frames of the balls and of what else is drawn among them. Balls are shown at half their size."""
from art import ball_shapes as balls
from art.effect_shapes import impact
from art.keepsakes import plume
from art.kit import (GLOW, INK, PLAIN_COLOURS, SUN, TONES, WOOD, around, at, box, disc, faded, linear, shape, sparkle,
                     star)
from assetkit import frame

SHEET = "sprite_sheet_batchnode"
SIZE = 96
SHADOW_SIZE = 112  # a shadow overhangs its frame

# frame name: (drawing, number of frames)
LOOPS = {"ice_0": (balls.ice, 7), "specicalstar_": (balls.wishing_star, 6), "explorerow_": (balls.row_ball, 9),
         "bomb_": (balls.bomb, 6), "changecolor_": (balls.rainbow_ball, 11), "powershoot_": (balls.fireball, 8)}


def ball_frame(name, body, drawn=SIZE, density=1):
    frame(SHEET, f"ball_{name}.png", drawn, drawn, at(0, 0, body, 2), density=density, size=(SIZE, SIZE))


def layered_balls():
    under = {"tornado": balls.whirl_rim(), "transparent": disc(balls.RADIUS, "#9fdcff1c")}
    tones = {**TONES, "immortal": TONES["steel"], "makesamecolor": TONES["gold"],
             **{f"x{times}": medal for times, medal in balls.MEDAL_TONES.items()}}
    for name, (body, lighting) in balls.LAYERED.items():
        ball_frame(name, body)
        ball_frame(f"{name}_above", lighting)
        if name in under:
            ball_frame(f"{name}_under", under[name])
        else:
            ball_frame(f"{name}_under", balls.shadow(tones[name][2]), SHADOW_SIZE, density=.5)


def whole_balls():
    for colour in PLAIN_COLOURS:
        ball_frame(f"{colour}_tornado", balls.ball(colour))
    for name, (draw, count) in LOOPS.items():
        for i in range(count):
            ball_frame(f"{name}{i}", draw(i / count))
    ball_frame("rock_normal", balls.rock())
    ball_frame("rock_break", balls.rock(broken=True))
    ball_frame("animal", balls.nest_bubble())
    ball_frame("hammer", balls.glass_body() + balls.tilted_hammer() + faded(.6, balls.glass_lighting()))
    ball_frame("transparent_effect", disc(23, "none", "#fff1b8", 1.2) + faded(.7, balls.glass_lighting())
               + sparkle(17, -16, 5.5))


def swung_hammer(turn, squash=1):
    """Turned about the end of its handle; at -90 degrees its face is on the origin."""
    return at(60, -34 * squash, at(0, -38, balls.hammer(), (1.9 * squash, 1.9)), turn=turn)


def hammer_blow():
    """The ball breaks at the touch, so the very first picture has the hammer down, with its swing behind it."""
    smear = shape("M58-128Q-24-128-24-56L20-56Q16-110 58-128Z", linear("#ffffff30", "#ffffffd0"), "none")
    flash = disc(58, GLOW) + impact(42)
    chip = shape(star(7), SUN, INK, 1.5)
    poses = (smear + flash + swung_hammer(-90, .88),
             faded(.6, disc(46, GLOW)) + around(6, at(0, -32, chip, 1.2), 5) + swung_hammer(-80),
             disc(40, "none", "#ffffffc0", 5) + around(6, at(0, -48, chip), 15) + swung_hammer(-64),
             faded(.55, disc(54, "none", "#ffffff80", 2) + around(6, at(0, -60, chip, .6), 25)
                   + swung_hammer(-52)))
    for i, pose in enumerate(poses):
        frame(SHEET, f"hammer_hit_0{i}.png", 200, 260, pose, origin=(.34, .5), density=1.4)


layered_balls()
whole_balls()
hammer_blow()
for step in range(7):
    frame(SHEET, f"plume_0{step}.png", 52, 52, disc(25, GLOW) + plume(step / 7), density=2)
frame(SHEET, "blank.png", 2, 2, "")
# The pegs and bars between the pots are never shown, but a bar's size is that of its body.
frame(SHEET, "bar.png", 4, 120, box(-2, -60, 4, 120, 1, WOOD, "none"))
frame(SHEET, "testball.png", 6, 6, disc(2.4, SUN))
