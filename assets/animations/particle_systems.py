"""Trails, fireworks and sparkles. Particles are drawn white and tinted."""
from art.effect_shapes import glint
from art.kit import GOLD, PLAIN_COLOURS, TONES, WHITE, faded, glow, mix, oval, radial, shape, sparkle, star
from assetkit import particles

FIREWORKS = {"purple": ("#c86bff", "#ff7ad9", "#efd0ff"), "yellow": (GOLD, "#ff9d2e", "#fff6b0"),
             "white": (WHITE, "#8fe4ff", "#c9f7ff")}

MOTE = oval(0, 0, 31, 31, radial((0, WHITE), (.4, "#ffffffc0"), (1, "#ffffff00")))
SPARK = glow(0, 0, 26, WHITE) + sparkle(0, 0, 31) + oval(0, 0, 7, 7, WHITE)
STAR = faded(.5, glow(0, 0, 32, WHITE)) + shape(star(22), WHITE, WHITE, 5)


def trail(name, colours):
    """A shot covers 18 units a frame, so the motes start wider than that and merge into a tail."""
    particles(f"particle_ball_{name}", MOTE + sparkle(0, 0, 31), life=(.2, .4), sizes=(46, 26, 12, 3), rate=170,
              speed=(10, 70), spread=(4, 4), spin=(-200, 200), scale=(.6, 1.1), opacities=(.85, .7, 0), colours=colours)


trail("white", (WHITE, "#fff1b8", "#c9f2ff"))
for plain in PLAIN_COLOURS:
    light, body, _ = TONES[plain]
    trail(plain, (body, mix(body, light, .5), light))

# Fireworks are taken away after one second and must have burnt out by then.
for shade, tints in FIREWORKS.items():
    particles(f"particle_shoot_remainball_{shade}", SPARK, life=(.65, .95), sizes=(46, 32, 22, 26, 4), burst=110,
              duration=0, speed=(130, 560), gravity=(0, -170), drag=3.2, spin=(-180, 180), scale=(.6, 1.1),
              opacities=(1, 1, 1, .8, 0), colours=tints, additive=True)

particles("particle_star", STAR, life=(.5, .9), sizes=(20, 32, 22, 4), burst=26, duration=0, speed=(150, 370),
          spread=(10, 10), gravity=(0, -300), drag=2.6, spin=(-300, 300), scale=(.55, 1.1), opacities=(1, 1, 1, 0),
          colours=(GOLD, "#ffab1f", "#ff8a1f", "#fff08a"))

# Around the newest level on the map.
particles("particle_texture", glint(31, WHITE), life=(.9, 1.5), sizes=(4, 26, 18, 2), rate=20, angle=(40, 140),
          speed=(16, 48), spread=(38, 24), gravity=(0, 20), spin=(-70, 70), scale=(.6, 1.15), opacities=(.4, 1, 1, 0),
          colours=(WHITE, "#fff08a", GOLD))

# Over the holes while a multiplier runs.
particles("particle_texture_hole", STAR, life=(.8, 1.4), sizes=(8, 24, 18, 4), rate=42, angle=(82, 98), speed=(70, 170),
          spread=(250, 6), drag=.7, spin=(-160, 160), scale=(.55, 1.1), opacities=(.4, 1, .9, 0),
          colours=(GOLD, "#fff6b0", "#ffab1f"), additive=True)

# Embers that rise from the vents of the map's volcano.
particles("particle_texture_map5", MOTE + oval(0, 0, 11, 11, WHITE), life=(1.2, 2.2), sizes=(24, 16, 10, 3), rate=22,
          angle=(62, 118), speed=(30, 85), spread=(16, 6), gravity=(6, 10), drag=.4, scale=(.45, 1.1),
          opacities=(.3, 1, .9, 0), colours=("#ff7326", "#ffab1f", GOLD), additive=True)
