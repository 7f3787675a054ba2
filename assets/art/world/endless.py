"""The screen on which an endless run's land is chosen."""
from art.icons import symbol
from art.kit import INK, WOOD, at, box, clipped, glow, group, line, linear, oval, shaded, text
from art.sky import clouds, stars
from art.world import terrain, vistas
from art.world.lands import LANDS
from art.world.strokes import hazed
from assetkit import frame

SHEET = "sprite_sheet_board_level"
WIDTH, HEIGHT = 576, 1024
# The buttons hang from 0.85 of the backdrop's box, 1.05 of their height apart. With this box they fit between the top
# bar and the foot of the shortest window.
BACKDROP_BOX = (WIDTH, 680)
BUTTON_WIDTH, BUTTON_HEIGHT = 356, 118  # clear of the free-coin button at the left edge
# How far down each vista its button looks.
VIEWS = (490, 530, 480, 440, 430)


def backdrop():
    """Bright, since the scene lays a shade over it."""
    peaks = group(*((x, 860, terrain.peak(w, h, terrain.GRANITE, x))
                    for x, w, h in ((20, 300, 260), (560, 320, 300), (290, 380, 180))))
    return at(-WIDTH / 2, -HEIGHT / 2, vistas.sky(860, "#3c34b0", "#7c4cd8", "#e070c0", "#ffc890")
              + stars(WIDTH, 620, 160, 7)
              + glow(288, 760, 420, "#fff0c0c0")
              + clouds("#ffe0f0c0", "#ffb0c860", (60, 190, 220), (520, 300, 240), (30, 470, 200),
                       (550, 540, 170))
              + hazed("#b080e0", .4, peaks) + vistas.hill(850, 20, "#c8f0a0", "#60c080", "#308c70")
              + vistas.strewn([drawing for drawing, _, _ in LANDS[0].growth], 11, 900, 1000, 1.3)
              + vistas.motes(30, 700, 1000, "#ffffc0ff", 8))


def land_button(land, pressed):
    outer, view = (-175, -53, 350, 104, 30), (-166, -44, 332, 86, 22)
    scale = view[2] / vistas.WIDTH
    scene = (at(view[0], -VIEWS[land] * scale, vistas.VISTAS[land], scale)
             + box(*view, linear(INK + "70", (.6, INK + "00"), to=(1, 0)), "none"))
    badge = oval(0, 0, 29, 29, shaded("gold"), INK, 2.5) + at(0, 0, symbol("endless", "#8a3d00"), .72)
    face = (box(*outer, WOOD, INK, 3) + line("M-146-48.5H146", "#ffd9a0a0", 2) + clipped(box(*view, INK), scene)
            + box(*view, "none", INK, 2.5) + at(-126, -1, badge) + text(-87, 4, LANDS[land].name, 33, anchor="start")
            + text(-86, 29, "Endless run", 18, "#ffe04a", anchor="start")
            + (box(*outer, INK + "60", "none") if pressed else ""))
    return at(0, 5, box(*outer, "#5a2f17", INK, 3)) + at(0, 4 if pressed else -3, face)


frame(SHEET, "bg_level_endless.png", WIDTH, HEIGHT, backdrop(), density=.75, size=BACKDROP_BOX)
for number in range(len(LANDS)):
    for look, down in (("normal", False), ("press", True)):
        frame(SHEET, f"btn_map{number}_{look}.png", BUTTON_WIDTH, BUTTON_HEIGHT, land_button(number, down),
              density=1.25)
