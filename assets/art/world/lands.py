"""What each land of the map is made of. Places are (x, height above the map's foot), as on the road."""
from collections import namedtuple

from art.kit import at, glow, group, line
from art.world import landmarks as built
from art.world import plants, terrain
from art.world.plants import AMBER, BLOSSOM, BLUE_CAP, FIR, LIME, MOSS, RED_CAP, SPRUCE
from art.world.terrain import BASALT, GLACIER, GRANITE, SANDSTONE, STONE

# ground: its colours from the near edge to the far one; blotches: a light and a dark wash over them
# paving: the road's light, body and edge; litter: small things that lie flat; growth: (drawing, radius, height)
Land = namedtuple("Land", "name ground blotches paving litter growth crowding")
# Nothing else grows within `width` x `height` above a sight's foot.
Sight = namedtuple("Sight", "x y width height drawing")

LANDS = (
    Land("Dusk Meadow", ("#a4dc58", "#74c850", "#58b45c"), ("#e8f88040", "#1f8a5030"),
         ("#fff0c4", "#f5d494", "#b8864c"),
         [*(plants.tuft(c) for c in ("#3f9e44", "#3f9e44", "#c4f06a")),
          *(plants.flower(c) + at(11, 5, plants.flower(c), .75) for c in ("#ffffff", "#ffb0d4", "#d8b0ff"))],
         [(plants.tree(LIME, 1), 27, 72), (plants.tree(LIME, 2, "#f0404a"), 27, 72), (plants.tree(BLOSSOM, 3), 27, 72),
          (plants.tree(AMBER, 4), 27, 72), (plants.tree(MOSS, 7), 27, 72), (plants.bush(LIME), 20, 22),
          (at(0, 0, terrain.boulder(STONE), .6), 14, 16)], 230),
    Land("Deep Forest", ("#38985c", "#237858", "#2c8050"), ("#8ad86030", "#0a3c4838"),
         ("#e8c490", "#c89c64", "#6c4830"),
         [plants.tuft("#145f44"), plants.tuft("#5cb860"), at(0, 0, plants.fern(MOSS), .6), terrain.pebbles(STONE),
          at(0, 0, plants.toadstool(RED_CAP), .5),
          glow(0, -6, 20, "#5cfff080") + at(0, 0, plants.toadstool(BLUE_CAP), .5)],
         [*[(plants.pine(FIR), 24, 70)] * 4, (plants.tree(MOSS, 5), 27, 72), (plants.tree(FIR, 6), 27, 72),
          (plants.bush(MOSS, 2), 20, 22), (plants.pine(MOSS), 24, 70)], 1100),
    Land("Red Canyon", ("#fcd484", "#f5b468", "#ec9c60"), ("#fff0b048", "#d0683828"),
         ("#e8946c", "#cc6c4c", "#8c3c34"),
         [terrain.pebbles(SANDSTONE), plants.tuft("#b88838"), terrain.dune(42),
          *[line("M-16 0q8-5 16 0t16 0M-8 7q8-5 16 0", "#c8783c70", 1.6)] * 2],
         [*[(plants.cactus(), 20, 58)] * 2, (plants.prickly_pear(), 15, 30), (terrain.boulder(SANDSTONE), 22, 24),
          (terrain.mesa(58, 62), 28, 66)], 170),
    Land("Ice Peaks", ("#eaf6ff", "#cfe4fc", "#bcccf4"), ("#ffffff70", "#7c9ce02c"),
         ("#e0d8f8", "#aca4dc", "#645ca8"),
         [terrain.drift(22), terrain.drift(14), terrain.pebbles(GRANITE),
          line("M-5 0H5M-2.5-4.5L2.5 4.5M2.5-4.5L-2.5 4.5", "#ffffff", 1.5)],
         [*[(plants.pine(SPRUCE, snowy=True), 24, 70)] * 4, (terrain.crystals(GLACIER), 18, 38),
          (terrain.boulder(GRANITE), 22, 24)], 300),
    Land("Fire Mountain", ("#684868", "#503454", "#5c2c48"), ("#b0607030", "#1c0c2838"),
         ("#c8a4a8", "#9c7888", "#2f1a38"),
         [terrain.fissure(1), at(0, 0, terrain.fissure(4), .7), *[terrain.pebbles(BASALT)] * 4,
          *[plants.tuft("#34203f")] * 3,
          glow(0, 0, 7, "#ffb040ff")],
         [(plants.dead_tree(plants.CHARRED), 19, 58), *[(terrain.boulder(BASALT), 22, 24)] * 2,
          (terrain.crystals(terrain.EMBER), 24, 38), (terrain.crystals(terrain.AMETHYST), 24, 38),
          (terrain.mesa(50, 54, BASALT), 25, 58)], 260),
)

_POND = at(0, -36, terrain.pool(84, 40, terrain.WATER, 3) + group(
    (-34, 12, plants.lily()), (42, -6, plants.lily()), (26, 22, plants.lily(), .8), (0, 2, built.duck()),
    (19, 5, built.duck(), .6), (-72, 4, plants.reeds()), (70, 20, plants.reeds()), (-58, -16, plants.reeds())))
_PASTURE = group((0, -48, built.fence(8)), (-34, -20, built.sheep()), (26, -26, built.sheep(), (-1, 1)),
                 (4, -2, built.sheep(), .75))
_APIARY = group((-36, -8, built.beehive()), (0, -18, built.beehive()), (36, -4, built.beehive()),
                *((x, 6 + x % 5, plants.flower("#ffe04a")) for x in range(-44, 50, 13)))
_SPRING = at(0, -26, terrain.pool(62, 27, terrain.WATER, 2) + group(
    (-4, -16, terrain.mesa(104, 62, STONE)), (-4, -8, terrain.waterfall(24, 68)), (-46, -8, plants.fern(MOSS)),
    (42, -10, plants.bush(MOSS)), (26, 12, plants.lily()), (-50, 22, plants.reeds())))
_OASIS = at(0, -24, glow(0, 0, 110, "#62c440ff", .5) + terrain.pool(62, 27, terrain.WATER, 8) + group(
    (-58, -4, plants.palm(), .9), (56, -6, plants.palm(), (-.95, .95)), (72, 14, plants.fern(LIME), .8),
    (-44, 26, plants.fern(LIME), .7), (-10, -24, plants.reeds())))
_RINK = at(0, -36, terrain.pool(90, 40, terrain.FROZEN, 5)
           + line("M-54 6l18 6 10-9 14 14M30-14l12 10 20-2", "#ffffff", 1.4)
           + group((-14, -2, built.penguin(), 1.15), (12, 12, built.penguin(), .8), (44, 14, built.penguin(), 1.1)))


def _vent(x, y, width, height):
    """A cone whose crater lies at (x, y), where the map's scene puts a plume of sparks."""
    return Sight(x, y - height, width * .8, height, terrain.volcano(width, height))


def _sign(x, y, land):
    return Sight(x, y, 120, 48, built.signpost(LANDS[land].name))


def _peak(x, y, width, height):
    return Sight(x, y, width * .75, height * .8, terrain.peak(width, height, GRANITE, x + y))


def _mesa(x, y, width, height):
    return Sight(x, y, width * .9, height, terrain.mesa(width, height))


SIGHTS = (
    Sight(72, 172, 96, 90, built.cottage()), _sign(200, 205, 0), Sight(350, 195, 130, 72, _PASTURE),
    Sight(275, 425, 170, 84, _POND), Sight(490, 400, 110, 130, built.windmill()),
    Sight(330, 660, 140, 60, at(0, -28, built.wheat_field())), Sight(95, 655, 96, 90, built.cottage(built.SLATE)),
    Sight(195, 680, 70, 70, at(0, 0, built.cottage(built.OCHRE), .75)),
    Sight(420, 890, 76, 150, built.balloon()), Sight(262, 905, 110, 56, _APIARY),

    _sign(70, 1150, 1), Sight(345, 1275, 84, 80, built.toadstool_house()),
    Sight(255, 1280, 64, 60, at(0, 0, built.toadstool_house(BLUE_CAP), .75)),
    Sight(250, 1485, 140, 76, at(0, -22, built.stone_circle())), Sight(495, 1470, 140, 140, built.great_tree()),
    Sight(310, 1725, 130, 66, built.camp()), Sight(395, 1735, 30, 20, plants.stump()),
    Sight(95, 1705, 140, 130, _SPRING),
    Sight(390, 1935, 84, 80, built.toadstool_house(terrain.AMETHYST)),

    _sign(70, 2170, 2), Sight(200, 2245, 120, 44, built.old_bones()), _mesa(520, 2170, 130, 110),
    Sight(485, 2355, 150, 104, built.pyramid()), Sight(255, 2425, 160, 76, _OASIS),
    Sight(340, 2612, 110, 70, at(0, 0, terrain.arch(), .75)), _mesa(48, 2625, 130, 120), _mesa(30, 2880, 110, 130),
    Sight(390, 2800, 110, 76, at(0, 0, built.pyramid(), .7) + at(-76, 4, built.pyramid(), .42)),
    _mesa(535, 2810, 110, 110),

    Sight(250, 3290, 90, 50, built.igloo()), Sight(330, 3310, 44, 52, built.snowman()), _sign(70, 3130, 3),
    _peak(505, 3290, 190, 150), Sight(300, 3525, 180, 84, _RINK), _peak(60, 3510, 190, 165), _peak(150, 3530, 110, 95),
    Sight(440, 3790, 140, 130, at(0, 0, built.ice_palace(), .92)), _peak(255, 3785, 130, 95),
    _peak(565, 3830, 110, 130),
    _peak(50, 3950, 150, 110),

    _sign(205, 4275, 4), Sight(490, 4255, 130, 60, at(0, -28, terrain.lava_pool(66, 30, 2))),
    Sight(530, 5010, 70, 44, built.hoard()), _vent(508, 4485, 130, 74), _vent(81, 4619, 230, 140),
    Sight(480, 4550, 140, 56, at(0, -26, terrain.lava_pool(72, 28, 6))), _vent(510, 4849, 170, 120),
    Sight(375, 4285, 64, 40, at(0, 0, built.nest(), .85)), _vent(230, 5033, 150, 76),
    Sight(70, 4985, 120, 56, at(0, -26, terrain.lava_pool(62, 27, 9))),
    Sight(415, 5118, 150, 130, at(0, 0, built.keep(), .92)),
)
