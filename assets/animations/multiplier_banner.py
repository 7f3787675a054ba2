"""A score multiplier starts: a flash behind the field, then its banner. Both are shown at scale 0.7."""
from animations.effect_motion import flare, pop, scatter, spell, twinkle
from art.ball_shapes import MEDAL_TONES
from art.effect_shapes import candy_text, flying_star, glint, rays, shock_ring
from art.kit import GLOSS, GOLD, INK, SUN, at, glow, oval, shaded, shape, star
from assetkit import Armature

DURATION = 1.4

banner = Armature("ds", (640, 400))
banner.picture("rays", 400, 400, rays(200, "#ffe98a", 14), density=.6)
banner.picture("glow", 300, 300, glow(0, 0, 150, "#ffb83d", core="#fff6c8"), density=.3)
banner.picture("ring", 260, 260, shock_ring(130, GOLD), density=.8)
banner.picture("star", 60, 60, flying_star(26), density=1.25)
banner.picture("glint", 56, 56, glint(27))
banner.picture("rosette", 260, 260, shape(star(122, .85, 16), SUN, INK, 6), density=1.1)


def medal(times, tones):
    return (oval(0, 0, 90, 90, shaded(tones), INK, 5) + oval(0, 0, 83, 83, "none", tones[0], 3)
            + at(-26, -52, oval(0, 0, 38, 17, GLOSS), turn=-25) + candy_text(0, 36, f"×{times}", 112))


def flash():
    move = banner.movement("bg_effect", .55)
    flare(move, "glow", 0, .55, (1, 5), additive=True)
    flare(move, "rays", 0, .55, (.6, 3.8), turn=50, hold=.6, additive=True)
    for start in (0, .14):
        flare(move, "ring", start, start + .41, (.3, 4), additive=True)
    scatter(move, ["star", "glint"], 18, 0, .55, 520, inner=60, spin=180, size=1.3)


def announce(name, times, words):
    move = banner.movement(name, DURATION)
    root = move.bone(scale=pop(0, DURATION - .25, DURATION))
    top = move.bone(parent=root, y=-70)
    move.bone("rays", parent=top, scale=1.5, rotation=[(0, 0), (DURATION, 60)])
    scatter(move, ["star"], 8 + times, .1, 1.1, 300, inner=90, fall=110, spin=300, seed=times, parent=top)
    move.bone("rosette", parent=top, rotation=[(0, -90), (.4, 0, "out"), (DURATION, 25)])
    move.bone(f"x{times}", parent=top, rotation=-6, scale=[(.05, .4), (.7, 1, "elastic")])
    spell(move, words, 80, "gold", .15, y=108, arch=-20, step=.022, density=1.25, parent=root)
    for i, (x, y) in enumerate(((-70, -140), (84, -20), (-190, 50), (220, 44))):
        twinkle(move, "glint", x, y, .4 + i * .13, parent=root)


for factor, tone in MEDAL_TONES.items():
    banner.picture(f"x{factor}", 190, 190, medal(factor, tone), density=1.25)
    announce(f"X{factor}", factor, f"Score ×{factor}!")
announce("ds_popup", 2, "Double score!")
flash()
