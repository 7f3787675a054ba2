"""What a ball leaves behind: pops, colour changes, bombs, the power shot's blast and breaking rock.

Pops and rocks play by the dozen, so none of their bones is additive.
"""
import random

from animations.effect_motion import during, flare, scatter, twinkle
from art.effect_shapes import (FESTIVE, bang, bubble, droplet, flying_star, glint, puff, rays, shock_ring, splinter,
                               swirl)
from art.furniture import heart
from art.kit import GOLD, PLAIN_COLOURS, TONES, WHITE, glow, oval, polar, radial, sparkle
from assetkit import Armature

FLAME = ("#fffbd0", "#ffd23a", "#ff8a1f")
EMBER = ("#ffc24a", "#ff7326", "#c92a2a")
SMOKE = ("#b7a3cc", "#84709f", "#574474")
DUST = ("#fff3df", "#e0cdb6", "#b39d8a")
SHELL = ("#ffffff", "#fff0cf", "#b98a52")

pops = Armature("Explosive", (96, 96))
pops.picture("flash", 64, 64, glow(0, 0, 32, "#fff1b8") + oval(0, 0, 21, 21, radial((.7, WHITE), (1, "#fff6c8"))),
             density=1.5)
pops.picture("ring", 84, 84, shock_ring(42, "#ffe27a"), density=1.5)
pops.picture("cool ring", 84, 84, shock_ring(42, "#8fe4ff"), density=1.5)
pops.picture("glint", 28, 28, glint(13), density=2)
pops.picture("star", 24, 24, flying_star(10), density=2)
pops.picture("bubble", 52, 52, bubble(23), density=2)
DROPS = [pops.picture(f"drop {i}", 12, 20, droplet(18, colour), density=2) for i, colour in enumerate(FESTIVE)]


def pop():
    move = pops.movement("ball_explosion", .45)
    flare(move, "ring", 0, .32, (.5, 1.1))
    move.bone(during("flash", 0, .2), scale=[(0, 1), (.05, 1.22, "out"), (.2, 0, "in")])
    scatter(move, DROPS, 8, .03, .42, 56, inner=16, seed=3, size=1.1)
    scatter(move, ["glint", "star"], 4, .05, .45, 40, inner=6, fall=14, spin=140, seed=8, size=.9)


def clear_pop():
    move = pops.movement("ball_transparent_explosion", .55)
    move.bone(during("bubble", 0, .12), scale_x=[(0, 1), (.05, 1.25), (.12, 1.2)],
              scale_y=[(0, 1), (.05, .9), (.12, 1.35)], opacity=[(.07, 1), (.12, 0)])
    flare(move, "cool ring", .07, .34, (.6, 1.05))
    scatter(move, ["bubble"], 9, .08, .55, 46, inner=20, fall=-22, size=.3, spin=0)


def immortal_pop():
    move = pops.movement("ball_immortal_explosion", .6)
    plates = [pops.picture(f"plate {i}", 26, 26, splinter(12, TONES["steel"], i, 4), density=2) for i in range(3)]
    flare(move, pops.picture("spokes", 130, 130, rays(65, "#e6f0ff", 8)), 0, .4, (.5, 1.2), turn=40)
    flare(move, "cool ring", 0, .35, (.5, 1.45))
    flare(move, "flash", 0, .18, (1.3, .4))
    scatter(move, plates, 8, 0, .6, 62, inner=12, fall=46, spin=320)
    for i in range(3):
        twinkle(move, "glint", *polar(32, i * 120 + 20), .08 + i * .07, .3, 1.2)


def hatch():
    move = pops.movement("ball_babydragon_explosion", .8)
    shells = [pops.picture(f"shell {i}", 24, 24, splinter(10, SHELL, i + 5), density=2) for i in range(3)]
    love = pops.picture("heart", 26, 26, heart(12), density=2)
    flare(move, "spokes", 0, .6, (.4, 1.3), turn=50)
    flare(move, "ring", 0, .4, (.5, 1.5))
    scatter(move, shells, 7, 0, .6, 58, inner=16, fall=60, spin=300)
    for i, x in enumerate((-44, 40, -22, 24)):
        start = .05 + i * .06
        move.bone(love, x=[(start, 0), (.8, x, "out")], y=[(start, 0), (.8, -30 - i * 12, "out")], rotation=x / 2,
                  scale=[(start, 0), (start + .2, 1, "back"), (.6, 1), (.8, 0, "in")])


def colour_change(colour):
    """The wash hides the ball until it has taken its new colour, at 0.24 s."""
    light, body, _ = TONES[colour]
    wash = pops.picture(f"{colour} wash", 72, 72, glow(0, 0, 36, body) + oval(0, 0, 23, 23, radial(WHITE, light, body)))
    arms = pops.picture(f"{colour} swirl", 72, 72, swirl(33, light, body), density=1.5)
    spark = pops.picture(f"{colour} spark", 22, 22, sparkle(0, 0, 10, light) + sparkle(0, 0, 5), density=2)
    move = pops.movement(f"ball_{colour}_change", .5)
    move.bone(wash, scale=[(0, .6), (.12, 1.1, "out"), (.45, 1)], opacity=[(.26, 1), (.45, 0)])
    flare(move, arms, 0, .42, (1.25, .7), turn=-260, hold=.6)
    scatter(move, [spark], 5, .14, .5, 42, inner=18, spin=90)


def fire_stages(armature, seed):
    return [armature.picture(name, 88, 88, puff(42, tones, seed), density=1.5)
            for name, tones in (("flame", FLAME), ("ember", EMBER), ("smoke", SMOKE))]


def billows(move, stages, count, reach, end, size):
    """A ring of flame that rolls outwards and cools through `stages`."""
    rng = random.Random(count)
    for i in range(count):
        x, y = polar(reach * rng.uniform(.75, 1), (i + rng.uniform(-.25, .25)) * 360 / count)
        life, scale = end * rng.uniform(.8, 1), size * rng.uniform(.8, 1.1)
        move.bone(during(stages, .03, life), x=[(0, x * .2), (life * .35, x * .85, "out"), (life, x * 1.1)],
                  y=[(0, y * .2), (life * .35, y * .85, "out"), (life, y * 1.1 - 18)],
                  opacity=[(life * .7, 1), (life, 0)], rotation=[(0, 0), (life, rng.uniform(-50, 50))],
                  scale=[(0, .3), (life * .3, scale, "out"), (life, scale * .45, "in")])


def bomb():
    flame, ember, smoke = fire_stages(pops, 1)
    move = pops.movement("ball_bomb_explosion", .85)
    flare(move, pops.picture("heat", 200, 200, glow(0, 0, 100, "#ff8a1f"), density=.4), 0, .55, (.8, 1.8))
    flare(move, pops.picture("blast", 200, 200, shock_ring(100, "#ffab3d")), .04, .42, (.3, 1.35))
    billows(move, [flame, ember, ember, smoke, smoke, smoke], 9, 78, .85, 1)
    billows(move, [flame, flame, ember, smoke], 4, 32, .62, 1.1)
    move.bone(during(pops.picture("bang", 190, 190, bang(92, ("#ff7326", GOLD, WHITE)), density=1.25), 0, .28),
              scale=[(0, .3), (.1, 1.15, "out"), (.16, 1.05), (.28, 0, "in")], rotation=[(0, -12), (.28, 14)])
    scatter(move, [DROPS[1]], 12, .06, .6, 150, inner=40, size=1.3)


def power_blast():
    blast = Armature("ExplosivePowerShoot", (260, 260))
    move = blast.movement("ball_power_explosion", .95)
    flame, ember, smoke = fire_stages(blast, 4)
    wave = blast.picture("wave", 220, 220, shock_ring(110, "#ffc24a"))
    flare(move, blast.picture("glow", 200, 200, glow(0, 0, 100, "#ff7326", core=WHITE), density=.4), 0, .7, (1, 2.3),
          additive=True)
    flare(move, blast.picture("rays", 300, 300, rays(150, "#fff1b8", 14), density=.7), 0, .75, (.4, 1.6), turn=45,
          additive=True)
    flare(move, wave, .02, .42, (.2, 1.4), additive=True)
    flare(move, wave, .16, .62, (.3, 1.7), additive=True)
    billows(move, [flame, ember, ember, ember, smoke, smoke], 9, 100, .85, 1.2)
    move.bone(during(blast.picture("bang", 230, 230, bang(112, ("#ffb81f", "#fff6b0", WHITE), 5), density=1.1), 0, .36),
              scale=[(0, .25), (.12, 1.15, "out"), (.2, 1.05), (.36, 0, "in")], rotation=[(0, 16), (.36, -20)])
    scatter(move, [blast.picture("star", 40, 40, flying_star(17), density=2)], 10, .1, .95, 175, inner=30,
            fall=55, spin=260)
    scatter(move, [blast.picture("glint", 40, 40, glint(19, "#ffc24a"), density=1.5)], 12, .14, .9, 135, inner=20,
            spin=90, seed=6)


def rocks():
    """Shown at scale 0.4, where a ball's radius is 60."""
    rock = Armature("ball_rock", (240, 240))
    chips = [rock.picture(f"chip {i}", 64, 64, splinter(29, TONES["rock"], i + 11)) for i in range(4)]
    dust = rock.picture("dust", 100, 100, puff(50, DUST, 2), density=.8)
    knock = rock.picture("knock", 150, 150, bang(72, ("#ffe9a0", WHITE), 3), density=.7)
    crack = rock.movement("rock_crack", .45)
    scatter(crack, [dust], 5, 0, .42, 80, inner=45, size=.45, fall=-14, spin=50, opacity=.85)
    flare(crack, knock, 0, .16, (.5, 1))
    scatter(crack, chips, 6, 0, .45, 110, inner=30, size=.42, fall=90, spin=300)
    burst = rock.movement("rock_explosion", .7)
    scatter(burst, [dust], 7, 0, .65, 85, inner=24, fall=-30, spin=60, opacity=.9)
    flare(burst, knock, 0, .18, (.8, 1.5))
    scatter(burst, chips, 6, 0, .7, 135, inner=28, fall=190, spin=280, size=1.1, seed=4)
    scatter(burst, chips, 7, 0, .55, 180, inner=40, fall=110, spin=400, size=.4, seed=5)


pop()
clear_pop()
immortal_pop()
hatch()
for plain in PLAIN_COLOURS:
    colour_change(plain)
bomb()
power_blast()
rocks()
