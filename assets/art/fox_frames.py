"""The fox frame by frame: beside the gun, on the boards and on the world map."""
from art.figures.fox import fox
from art.kit import at, faded, line, sparkle
from assetkit import BOTTOM, frame


def _swish(path):
    return faded(.8, line(path, "#ffffff", 2.5))


def _glints(*places):
    return "".join(sparkle(x, y, r + 1.5, "#c97400") + sparkle(x, y, r, "#ffe45c") for x, y, r in places)


# The next ball rests on his paw at (50, -45) of the frame. It leaves as the throw starts, so the wind-up is short.
MOODS = {
    "normal": [
        fox("hold"),
        fox("hold", squash=1.015, nod=1, ears=4, tail=3, scarf=7, tilt=-3, left=(-15, -23)),
    ],
    "throw": [
        fox("hold", eyes="tight", mouth="oh", squash=1.06, lean=-3, nod=2, ears=12, right=(42, -16), tail=5),
        fox("point", squash=.96, lean=3, ears=-4, right=(49, -43), left=(-28, -28), tail=-6, scarf=18)
        + _swish("M58-20Q68-28 68-42"),
        fox("wave", mouth="laugh", squash=.97, lean=5, jump=3, kick=(30, 0), right=(47, -62), left=(-33, -33),
            tail=-9, scarf=32) + _swish("M60-32Q71-44 67-62"),
        fox("wink", lean=2, ears=7, right=(47, -47), left=(-25, -25), tail=-2, scarf=16),
        fox("hold", mouth="grin", squash=1.03, nod=1.5, ears=6, right=(47, -24), tail=3, scarf=-5),
    ],
    "win": [
        fox("cheer", mouth="grin", squash=1.08, nod=2, ears=12, left=(-33, -36), right=(34, -36), tail=8, scarf=0),
        fox("cheer", squash=.97, jump=6, tilt=-5, kick=(25, 25), tail=-8, scarf=-8)
        + _glints((-58, -108, 6), (60, -98, 5)),
        fox("cheer", jump=11, tilt=2, ears=10, kick=(48, 48), left=(-48, -66), right=(49, -66), tail=-3)
        + _glints((-62, -120, 9), (63, -112, 8), (56, -34, 5)),
        fox("cheer", eyes="wink", jump=4, tilt=6, ears=-5, kick=(12, 20), left=(-46, -52), right=(47, -54), tail=5,
            scarf=44) + _glints((-64, -128, 4), (65, -122, 4), (61, -28, 7)),
    ],
    "lose": [
        fox("cry", tears=.04, tilt=-3, nod=1),
        fox("cry", tears=.12, squash=.98, ears=44, nod=-1, left=(-22, -57), right=(26, -52), tail=-4),
        fox("cry", tears=.2, tilt=3, nod=1, ears=50, left=(-23, -52), right=(23, -56), scarf=-8),
        fox("cry", tears=.29, mouth="frown", squash=1.03, nod=3, ears=60, left=(-19, -52), right=(22, -52),
            tail=-6, scarf=-14),
    ],
}

# A jaunty step that serves for standing on the map as well as for walking along it.
MARCH = [
    fox(mouth="grin", squash=1.04, nod=1, ears=6, tail=4),
    fox(mouth="grin", jump=5, kick=(0, 35), tilt=-4, left=(-30, -30), right=(20, -21), scarf=18, tail=-4),
    fox(mouth="grin", squash=1.03, nod=1.5, ears=9, tail=7, scarf=6),
    fox(mouth="grin", jump=5, kick=(35, 0), tilt=4, left=(-19, -21), right=(32, -32), scarf=26, tail=-2),
]

for mood, drawings in MOODS.items():
    for i, drawing in enumerate(drawings):
        frame("sprite_sheet_batchnode", f"mc_{mood}_{i:02}.png", 150, 150, at(0, -2, drawing, .97), BOTTOM, 1.7)

# Tail and all, he keeps within the width that the road leaves him at the map's edges.
for i, drawing in enumerate(MARCH):
    frame("sprite_sheet_board_level", f"mc_level_{i:02}.png", 96, 96, at(4, -1.5, drawing, .46), BOTTOM, 1.8)
