"""What lies behind play: a vista for each land, and the posts that the balls bounce off."""
from art.furniture import leaf
from art.kit import INK, at, box, line, linear, oval, shaded, stem
from art.world.vistas import HEIGHT, VISTAS, WIDTH
from assetkit import TOP_LEFT, frame

POST = 24
REPEAT = 160


def post_length():
    """The posts are centred on the window, so their carving repeats and has neither head nor foot."""
    brass = linear("#c97400", (.35, "#fff0a0"), "#b85c00", to=(1, 0))
    grain = line("M6 14q2 20 0 44M16 30q-2 24 0 50M9 96q2 22 0 48M18 118v30", "#5a2a1060", 1.2)
    vine = "".join(at(0, y, stem("M-2 26Q14 20 22 0", "#4cb848", 2.6) + leaf(8, 21, .52, -82) + leaf(12, 18, .44, 62))
                   for y in (34, 102))
    return (grain + vine + box(-3, 2, POST + 2, 12, 3, brass, INK, 2)
            + oval(11, 8, 2.8, 2.8, shaded("gold"), "#5a2a10", 1))


def post():
    wood = linear("#6b3a18", (.4, "#d09050"), (.7, "#a9642c"), "#5a2f17", to=(1, 0))
    return (box(POST, 0, 9, HEIGHT, 0, linear("#12082660", "#12082600", to=(1, 0)), "none")
            + box(-3, -4, POST + 2, HEIGHT + 8, 0, wood, INK, 2)
            + "".join(at(0, y, post_length()) for y in range(0, HEIGHT, REPEAT)))


for land, vista in enumerate(VISTAS):
    frame(f"sprite_sheet_bg_{1 + land // 3}", f"bgmap_0{land}.png", WIDTH, HEIGHT, vista, TOP_LEFT)
frame("sprite_sheet_bg_2", "bg.png", WIDTH, HEIGHT, post() + at(WIDTH, 0, post(), (-1, 1)), TOP_LEFT)
