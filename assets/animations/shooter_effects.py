"""The swap button, the auras of a loaded special ball, and the burst behind the mission's icon."""
from animations.loops import pulse, swing
from art.ball_shapes import RAINBOW
from art.effect_shapes import flying_star
from art.furniture import round_button
from art.keepsakes import swap_arrows
from art.kit import GLOW, TONES, disc, line, linear, polar, radial, shaded, shape, sparkle
from assetkit import Armature


def swap_button():
    armature = Armature("change_ball", (110, 110))
    armature.picture("button", 92, 96, round_button(45, "teal"), density=1.25)
    armature.picture("arrows", 64, 64, swap_arrows(), density=1.25)
    movement = armature.movement("ChangeBall", 2.4, loop=True)
    # At the top of its box, to clear the pots in a short window.
    button = movement.bone("button", y=-13, scale=[(0, 1), (1.5, 1), (1.8, 1.07, "out"), (2.4, 1, "inout")])
    movement.bone("arrows", parent=button, y=-3.5, scale=.92,
                  rotation=[(0, 0), (1.5, 0), (2.4, 180, "back")])


AURA_LOOP = 1.2
auras = Armature("ball_skill_effect", (110, 110))


def aura(name, colour):
    """A loop that begins with a pulsing halo, clear in the middle where the ball is."""
    halo = radial((.42, colour + "00"), (.6, colour + "d0"), (1, colour + "00"))
    movement = auras.movement(name, AURA_LOOP, loop=True)
    movement.bone(auras.picture(f"{name}_halo", 108, 108, disc(53, halo), density=.7), additive=True,
                  scale=pulse(AURA_LOOP, .95, 1.12))
    return movement


def orbit(movement, pictures, radius, turn=360):
    hub = movement.bone(rotation=[(0, 0), (AURA_LOOP, turn)])
    for i, picture in enumerate(pictures):
        angle = 360 * i / len(pictures)
        x, y = polar(radius, angle)
        movement.bone(picture, parent=hub, x=x, y=y, rotation=angle)


def flames(movement, picture, count):
    for i in range(count):
        angle, offset = 360 * i / count, i * 5 % 12 / 12
        spoke = movement.bone(rotation=angle)
        movement.bone(picture, parent=spoke, y=-27, scale_x=1,
                      scale_y=swing(AURA_LOOP, .85, .35, 2, 2 * offset),
                      opacity=swing(AURA_LOOP, .8, .2, 1, offset + .25))


def crackle(movement):
    paths = ("M-27-24L-17-36-11-29-1-43 5-31 17-39 25-26", "M-25-27L-21-39-8-32-3-40 9-33 14-44 27-25")
    arcs = [auras.picture(f"arc{i}", 68, 100, line(path, "#2297ffa0", 6) + line(path, "#e9feff", 2.2), density=1.5)
            for i, path in enumerate(paths)]
    beats = 12
    for strand in range(3):
        movement.bone([(AURA_LOOP * i / beats, (*arcs, None)[(i + strand) % 3]) for i in range(beats)],
                      rotation=[(AURA_LOOP * i / beats, 120 * strand + i * 47 % 120, "step") for i in range(beats)])


def special_ball_auras():
    flame = shape("M-8 0Q-10-10-3-14Q-1-18 1-25Q11-11 8 0Q0-3-8 0Z", linear("#ff3d1f", "#ff9d1a", "#fff3a0"), "none")
    ray = shape("M-6 0L0-32 6 0Z", linear("#ffd24a60", "#ffffff"), "none")
    auras.picture("flame", 24, 54, flame, density=1.5)
    auras.picture("ray", 16, 68, ray, density=1.5)
    auras.picture("star", 22, 22, flying_star(9), density=2)
    auras.picture("spark", 18, 18, sparkle(0, 0, 8), density=2)
    beads = [auras.picture(colour, 50, 24, shape("M0-5Q-12-5-23 6Q-12 2 0 5Z", TONES[colour][1] + "a0", "none")
                           + disc(5.5, shaded(colour), "#ffffff", 1.4), density=2) for colour in RAINBOW]
    orbit(aura("ball_star", "#ff8ae6"), ("star", "spark") * 4, 41, 180)
    orbit(aura("ball_color", "#c9b8ff"), beads, 41)
    crackle(aura("ball_thunder", "#2fb8ff"))
    flames(aura("ball_fire", "#ff5a1f"), "flame", 12)
    power = aura("ball_powershoot", "#ffc21f")
    flames(power, "ray", 14)
    orbit(power, ("spark",) * 4, 46, -360)


def mission_burst():
    armature = Armature("Topbar", (80, 80))
    armature.picture("glow", 80, 80, disc(39, GLOW), density=.7)
    armature.picture("ring", 68, 68, disc(30, "none", "#fffbd0", 3.5), density=1.5)
    armature.picture("star", 18, 18, flying_star(7.5), density=2)
    movement = armature.movement("effectIconMission", .6)
    # The game places this a little left of the icon and below it.
    hub = movement.bone(x=11, y=-4, opacity=[(0, 1), (.3, 1), (.6, 0)])
    movement.bone("glow", parent=hub, scale=[(0, .5), (.25, 1.3, "out")], additive=True)
    movement.bone("ring", parent=hub, scale=[(0, .4), (.5, 1.2, "out")])
    for angle in range(0, 360, 45):
        x, y = polar(42 if angle % 90 else 33, angle)
        movement.bone("star", parent=hub, x=[(0, 0), (.5, x, "out")], y=[(0, 0), (.5, y, "out")],
                      rotation=[(0, 0), (.6, 160)], scale=[(0, .5), (.2, 1.1, "out"), (.6, .5)])


swap_button()
special_ball_auras()
mission_burst()
