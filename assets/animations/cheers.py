"""Praise, combos and the power shot's banner, all shown at scale 0.5, and the halo of the full power bar."""
from animations.effect_motion import during, flare, pop, scatter, spell, twinkle
from animations.loops import pulse
from art.effect_shapes import FESTIVE, bang, candy_text, flying_star, glint, rays, shock_ring
from art.kit import GOLD, INK, TONES, box, glow, linear, polar, shape, text
from assetkit import Armature

# Praise is centred 228 from the window's left edge and combos 112 from its right one, so both lean inwards.
PRAISE_SHIFT, COMBO_SHIFT = 104, -56
PRAISE = {"good_shoot": ("Good shot!", "green", 1), "perfect_shoot": ("Perfect!", "blue", 2),
          "excellent": ("Excellent!", "gold", 3)}
COMBO_COLOURS = {3: "green", 4: "blue", 5: "purple", 6: "red"}

cheers = Armature("PowerShoot", (440, 220))
cheers.picture("rays", 400, 400, rays(200, "#fff1b8"), density=.5)
cheers.picture("glow", 300, 300, glow(0, 0, 150, "#ffb83d", core="#fff6c8"), density=.3)
cheers.picture("ring", 240, 240, shock_ring(120, GOLD), density=.7)
cheers.picture("star", 88, 88, flying_star(38))
cheers.picture("glint", 56, 56, glint(27))
cheers.picture("combo", 190, 70, text(0, 14, "Combo", 50))
CONFETTI = [cheers.picture(f"confetti {i}", 20, 30, box(-8, -13, 16, 26, 4, colour, "none"))
            for i, colour in enumerate(FESTIVE)]


def praise(name, words, colour, stars):
    move = cheers.movement(name, 1.4)
    root = move.bone(x=PRAISE_SHIFT, y=[(0, 0), (1.15, -40), (1.4, -110, "in")], opacity=[(1.15, 1), (1.4, 0)],
                     rotation=-5)
    move.bone("rays", parent=root, scale=[(0, 0), (.3, .9 + stars * .12, "out")], rotation=[(0, 0), (1.4, 60)])
    scatter(move, CONFETTI, stars * 7, .1, 1.2, 185, inner=30, fall=100, spin=500, stretch=1.35, parent=root)
    for i in range(stars):
        side, start = i - (stars - 1) / 2, .25 + i * .12
        move.bone("star", parent=root, x=side * 84, y=-104 + abs(side) * 14,
                  scale=[(start, 0), (start + .25, 1, "back")],
                  rotation=[(start, -120), (start + .3, side * 14, "out")])
    spell(move, words, 92, colour, 0, arch=18, parent=root)
    for i, (x, y) in enumerate(((-190, -48), (60, 58), (190, -50))):
        twinkle(move, "glint", x, y, .45 + i * .16, parent=root)


def combo(hits, colour):
    light, body, _ = TONES[colour]
    badge = cheers.picture(f"badge {hits}", 250, 250, bang(118, (body, light), hits, INK), density=.8)
    count = cheers.picture(f"count {hits}", 190, 150, candy_text(0, 34, f"×{hits}", 108))
    move = cheers.movement(f"X{hits}", 1.15)
    root = move.bone(x=COMBO_SHIFT, y=[(0, 0), (1.15, -30)], scale=pop(0, .9, 1.15, .88 + hits * .03))
    flare(move, "ring", .1, .5, (.6, 1.15), parent=root)
    scatter(move, ["star"], hits + 2, .12, .8, 140, inner=80, spin=200, size=.42, seed=hits, parent=root)
    move.bone(badge, parent=root, rotation=[(0, -50), (.3, 0, "out"), (1.15, 14)])
    move.bone(count, parent=root, y=14, rotation=-8, opacity=[(.08, 0), (.14, 1)],
              scale=[(.08, 1.6), (.22, .88, "in"), (.4, 1, "back")])
    move.bone("combo", parent=root, y=-58, rotation=-8, scale=[(.15, 0), (.38, 1, "back")])


def power_banner():
    bolt = cheers.picture("bolt", 130, 230,
                          shape("M26-104L-52 16H-6L-26 104 54-26H8Z", linear("#fffbd0", GOLD, "#ff8f1a"), INK, 8))
    badge = cheers.picture("power badge", 440, 440, bang(210, ("#7a2fd0", "#c04ae8", "#ff7ac8"), 9, INK), density=.7)
    move = cheers.movement("power_shoot", 1.45)
    root = move.bone(scale=pop(0, 1.2, 1.45, 1.2), rotation=-5)
    move.bone("rays", parent=root, scale=2.1, rotation=[(0, 0), (1.45, 80)], additive=True)
    flare(move, "ring", .12, .65, (1, 3.6), parent=root, additive=True)
    scatter(move, ["star", "glint"], 14, .15, 1.1, 400, inner=140, spin=240, size=.8, parent=root)
    move.bone(badge, parent=root, scale_x=1.45, scale_y=[(0, 1), *((k * .2, 1 + k % 2 * .05) for k in range(1, 8))])
    for side in (-1, 1):
        move.bone(during(bolt, .25, 1.45), parent=root, x=side * 290, y=[(.25, -200), (.37, 0, "in")],
                  rotation=side * 8, scale_x=side, scale_y=[(.35, 1.2), (.42, .8), (.6, 1, "back")])
    spell(move, "POWER", 132, "gold", .08, y=-62, arch=10, step=.04, parent=root)
    spell(move, "SHOT!", 132, "gold", .28, y=68, arch=10, step=.04, parent=root)


def power_bar_halo():
    period = 1.2
    move = cheers.movement("bar_power_shoot", period, loop=True)
    move.bone("glow", scale=pulse(period, .62, .8))
    for way in (-1, 1):
        move.bone("rays", scale=.5 + way * .05, rotation=[(0, 0), (period, way * 30)])
    for start in (0, .6):
        flare(move, "ring", start, start + .6, (.25, .72))
    for i in range(5):
        twinkle(move, "glint", *polar(62, i * 144), i * .2, size=.75)


for movement, wording in PRAISE.items():
    praise(movement, *wording)
for streak in COMBO_COLOURS.items():
    combo(*streak)
power_banner()
power_bar_halo()
