"""All that moves on the home menu: the title, the waterfall, the fox and the buttons that fly out of Play."""
import math
import random
from dataclasses import replace

from animations.hatchling_rig import HatchlingRig
from animations.loops import in_and_out, repeating, swing
from art.ball_shapes import ball
from art.figures import fox
from art.figures.dragon import wing
from art.home import title
from art.home.valley import FALL_FOOT, FALL_LEFT, FALL_RIGHT, FALL_TOP, FOX_FEET
from art.home_buttons import CAPTIONS, CAPTION_SIZE, HOME_BUTTONS, caption, home_button
from art.kit import GLOW, PLAIN_COLOURS, box, linear, oval, shape, sparkle
from assetkit import Armature

# Where the menu puts these movements, on the screen that the valley is drawn on.
WATERFALL_AT, CHARACTER_AT = (288, 512), (143, 761)

# Where each button comes to rest, from the middle of Play.
SUB_MENUS = {
    "mode": (("endless", -170, 0), ("world", 170, 0)),
    "setting": (("music", 0, 160), ("sound", 120, 120), ("help", 170, 0), ("infomation", 135, -120)),
}
CAPTION_RISE = .75      # above its button's middle, in heights of that button

MENU = Armature("MainMenu", (576, 300))
BALLS = {colour: MENU.picture(colour, 60, 60, ball(colour), density=2) for colour in PLAIN_COLOURS}
GLINT = MENU.picture("glint", 40, 40, oval(0, 0, 14, 14, GLOW) + sparkle(0, 0, 18), density=1.5)


def hop(start, rest, peak):
    """One beat of the wave that runs through the title."""
    return [(0, rest), (start, rest), (start + .2, peak, "out"), (start + .7, rest, "bounce")]


def title_movement(duration=4):
    movement = MENU.movement("title", duration, loop=True)
    root = movement.bone(y=swing(duration, 6, 4), scale=.94)
    dragon_wing = MENU.picture("wing", 300, 230, wing(), density=1.5)
    for side in (-1, 1):
        movement.bone(dragon_wing, parent=movement.bone(parent=root, scale_x=side), x=title.WING_ROOT[0],
                      y=title.WING_ROOT[1], scale=title.WING_SCALE, rotation=swing(duration, 2, 6, 2))
    for i, (colour, x, y, size) in enumerate(title.BALLS):
        movement.bone(BALLS[colour], parent=root, x=x, y=swing(duration, y, 4, 2, i * .37), scale=size)
    for draw in (title.letter_rim, title.letter_face):
        for i, (letter, size, x, y, turn) in enumerate(title.letters()):
            picture = MENU.picture(f"{draw.__name__}_{i}", 180, 300, draw(letter, size), density=1.6)
            movement.bone(picture, parent=root, x=x, y=hop(.4 + .09 * i, y, y - 13), rotation=turn)
    for start, x, y in ((1.8, -200, -44), (2.4, -20, -12), (3, 196, -2)):
        movement.bone(GLINT, parent=root, x=x, y=y, rotation=[(start, 0), (start + .7, 90)],
                      scale=[(0, 0), (start, 0), (start + .3, 1.1, "out"), (start + .7, 0, "in")])


def falling_water(movement, root, duration):
    rng = random.Random(1)
    streak = MENU.picture("streak", 8, 60, box(-2.5, -28, 5, 56, 2.5, linear("#ffffff00", "#ffffff"), "none"))
    foam = MENU.picture("foam", 40, 40, oval(0, 0, 18, 18, "#bfeeff") + oval(-1.5, -2.5, 16, 15, "#ffffff"), density=2)
    ring = MENU.picture("ring", 190, 50, oval(0, 0, 90, 20, "none", "#ffffffbb", 2.5), density=1.25)
    width, drop = FALL_RIGHT - FALL_LEFT, FALL_FOOT - FALL_TOP - 30
    for i in range(3):
        movement.bone(ring, parent=root, x=FALL_LEFT + width / 2, y=FALL_FOOT + 16,
                      scale=repeating(duration, lambda age: .5 + .7 * age, 3, i / 3),
                      opacity=repeating(duration, lambda age: in_and_out(age) * (1 - age), 3, i / 3))
    for i in range(22):
        beat = (rng.choice((7, 8, 9)), rng.random())
        movement.bone(streak, parent=root, x=FALL_LEFT + 3 + (width - 6) * i / 21, scale_x=rng.uniform(.5, 1.2),
                      y=repeating(duration, lambda age: FALL_TOP + 10 + drop * age * (.45 + .55 * age), *beat),
                      scale_y=repeating(duration, lambda age: .4 + .8 * age, *beat),
                      opacity=repeating(duration, lambda age: .85 * in_and_out(age), *beat))
    for i in (0, 8, 2, 6, 4, 1, 7, 3, 5):
        size, phase = .95 - abs(i - 4) * .09, rng.random()
        movement.bone(foam, parent=root, x=FALL_LEFT - 14 + (width + 28) * i / 8, y=FALL_FOOT + i % 2 * 9 - 2,
                      scale=swing(duration, size, .16, 11, phase))
    for i in range(8):
        beat, reach = (9, rng.random()), (i - 3.5) * 20
        movement.bone(foam, parent=root, scale=.16, opacity=repeating(duration, in_and_out, *beat),
                      x=repeating(duration, lambda age: FALL_LEFT + width / 2 + reach * (.5 + .6 * age), *beat),
                      y=repeating(duration, lambda age: FALL_FOOT - 150 * age * (1 - age), *beat))


def drifting_things(movement, root, duration):
    """Petals from the tree, and fireflies."""
    rng = random.Random(2)
    petal = MENU.picture("petal", 16, 16, shape("M-6 0Q0-7 6 0Q0 5-6 0Z", "#ffd6e6", "#f08cb8", .8), density=2)
    for i in range(7):
        x, reach, beat = rng.uniform(10, 130), rng.uniform(80, 200), (1, i / 7)
        movement.bone(petal, parent=root, rotation=swing(duration, 20, 70, 3, rng.random()),
                      x=repeating(duration, lambda age: x + reach * age + 12 * math.sin(age * 9), *beat),
                      y=repeating(duration, lambda age: 530 + 300 * age, *beat),
                      opacity=repeating(duration, in_and_out, *beat))
    for _ in range(9):
        movement.bone(GLINT, parent=root, x=swing(duration, rng.uniform(30, 550), 16, 1, rng.random()),
                      y=swing(duration, rng.uniform(700, 960), 10, 2, rng.random()),
                      scale=swing(duration, .24, .2, 3, rng.random()))


def waterfall_movement(duration=8):
    movement = MENU.movement("waterfall", duration, loop=True)
    root = movement.bone(x=-WATERFALL_AT[0], y=-WATERFALL_AT[1])
    falling_water(movement, root, duration)
    drifting_things(movement, root, duration)
    hover = movement.bone(parent=root, x=swing(duration, 470, 16), y=swing(duration, 858, 8, 4), scale=.82,
                          rotation=swing(duration, 0, 7, 1, .25))
    HatchlingRig(MENU, "Yellow", 1.6).add(movement, hover, duration, flaps=18, reach=26, laugh_at=2.4)


def fox_picture(name, body):
    return MENU.picture(f"fox_{name}", 130, 150, body, density=2.6)


def fox_head(movement, trunk, duration, throw, catch):
    """He follows the ball with his eyes and laughs when he has caught it."""
    looks = {"ahead": {}, "blink": {"eyes": "shut"}, "up": {"mouth": "oh", "look": (1.8, -2.4)},
             "laugh": {"eyes": "happy", "mouth": "laugh"}, "grin": {"mouth": "grin", "look": (0, 0)}}
    faces = {name: fox_picture(name, fox.skull(replace(fox.Pose(), **look))) for name, look in looks.items()}
    neck = movement.bone(parent=trunk, x=fox.NECK[0], y=swing(duration, fox.NECK[1] + .5, .8, 3, .1),
                         rotation=[(0, 0), (throw - .2, 3, "inout"), (throw + .4, -10, "inout"), (catch, -2, "inout"),
                                   (catch + .5, 6, "inout"), (duration, 0, "inout")])
    ear = fox_picture("ear", fox.ear())
    for side, twitch in ((-1, .3), (1, duration - .7)):
        movement.bone(ear, parent=movement.bone(parent=neck, scale_x=side), x=fox.EAR_ROOT[0], y=fox.EAR_ROOT[1],
                      rotation=[(0, 0), (twitch, 0), (twitch + .08, 18, "out"), (twitch + .5, 0, "elastic")])
    story = ((0, "grin"), (.6, "blink"), (.72, "ahead"), (throw, "up"), (catch, "laugh"), (catch + 1, "grin"))
    movement.bone([(time, faces[name]) for time, name in story], parent=neck)


def character_movement(duration=4.5, throw=1.5, catch=2.5):
    """The fox tosses a ball and catches it."""
    movement = MENU.movement("character", duration, loop=True)
    root = movement.bone(fox_picture("shadow", oval(-4, -2, 44, 7, "#14603c66")), x=FOX_FEET[0] - CHARACTER_AT[0],
                         y=FOX_FEET[1] - CHARACTER_AT[1], scale=1.55)
    movement.bone(fox_picture("feet", fox.feet()), parent=root)
    trunk = movement.bone(parent=root, scale_y=swing(duration, 1, .014, 3))
    movement.bone(fox_picture("tail", fox.tail()), parent=trunk, x=fox.TAIL_ROOT[0], y=fox.TAIL_ROOT[1],
                  rotation=swing(duration, -3, 8, 3))
    movement.bone(fox_picture("scarf", fox.scarf_end()), parent=trunk, x=fox.KNOT[0], y=fox.KNOT[1],
                  rotation=swing(duration, 10, 12, 5))
    movement.bone(fox_picture("torso", fox.torso()), parent=trunk)
    x, y = fox.SHOULDER

    def toss(rest, dip, flick, *flight):
        return [(0, rest), (throw - .4, rest), (throw - .1, dip, "inout"), (throw, flick, "in"), *flight,
                (catch, rest, "in"), (catch + .12, dip, "out"), (catch + .5, rest, "inout")]

    movement.bone(fox_picture("hip_arm", fox.arm(1, 17)), parent=trunk, x=-x, y=y, scale_x=-1)
    movement.bone(fox_picture("arm", fox.arm(36, 8)), parent=trunk, x=x, y=y,
                  rotation=toss(0, 13, -14, (throw + .15, -26, "out")))
    movement.bone(fox_picture("collar", fox.collar()), parent=trunk)
    fox_head(movement, trunk, duration, throw, catch)
    movement.bone(BALLS["green"], parent=trunk, x=x + 40, scale=.56, rotation=[(throw, 0), (catch, 360)],
                  y=toss(y - 9, y - 1, y - 18, ((throw + catch) / 2, y - 86, "out")))


def sub_menu_movements(name, buttons, duration=.3):
    opening, closing = MENU.movement(f"open_{name}", duration), MENU.movement(f"close_{name}", duration)
    for i, (button, x, y) in enumerate(buttons):
        size = HOME_BUTTONS[button][0]
        picture = MENU.picture(button, size, size, home_button(button), density=1.5)
        lag = .02 * i
        tracks = {"x": (0, x), "y": (0, y), "scale": (.5, 1), "rotation": (-60, 0)}
        out = opening.bone(picture, **{track: [(0, inside), (lag, inside), (duration, outside, "back")]
                                       for track, (inside, outside) in tracks.items()})
        back = closing.bone(picture, **{track: [(0, outside), (lag, outside), (duration, inside, "in")]
                                        for track, (inside, outside) in tracks.items()})
        if button in CAPTIONS:
            words = MENU.picture(f"{button}_caption", *CAPTION_SIZE, caption(button), density=1.6)
            opening.bone(words, parent=out, y=-CAPTION_RISE * size, opacity=[(0, 0), (duration / 2, 1)])
            closing.bone(words, parent=back, y=-CAPTION_RISE * size, opacity=[(0, 1), (duration * .7, 0)])


title_movement()
waterfall_movement()
character_movement()
for sub_menu in SUB_MENUS.items():
    sub_menu_movements(*sub_menu)
