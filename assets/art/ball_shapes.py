"""Every kind of ball, drawn about the origin within a radius of 24.

A ball rolls as it falls but its light must not, so most kinds come in two layers: a body that looks right at any
angle, and the lighting that goes over it. The animated kinds take a `phase`, which runs from 0 to 1 over their loop.
"""
from functools import partial

from art.kit import (BRASS, CREAM, GLOSS, INK, PLAIN_COLOURS, SUN, TONES, around, at, box, clipped, disc, faded, line,
                     linear, mix, oval, pair, polar, polygon, radial, shaded, shape, sparkle, star, text, tones_of,
                     wave)

RADIUS = 23
RAINBOW = ("red", "yellow", "green", "blue", "purple")
MEDAL_TONES = {2: ("#7ff5df", "#0f9f96", "#075563"), 4: ("#ffb070", "#e8541c", "#8a1f12"),
               8: ("#ff9ee0", "#d81f95", "#690b5c")}

# outline, the lit facet or vein drawn over it
EMBLEMS = {
    "red": ("M0 12.5C-21-1-11-17 0-6.5C11-17 21-1 0 12.5Z", "M-8.5-2.5Q-8.5-6.5-5-6"),
    "yellow": (star(14, .52), "M-1.6-5L0-8.6"),
    "purple": ("M0-15Q5-6 14 0Q5 6 0 15Q-5 6-14 0Q-5-6 0-15Z", "M-7-2L-2.5-7"),
    "green": ("M-10.5 10.5C-15-6 0-13 11.5-11.5C13 0 6 15-10.5 10.5Z", "M-8-1Q-6-6 0-7.5"),
    "blue": ("M0-15C6-6 10-1 10 4A10 10 0 0 1-10 4C-10-1-6-6 0-15Z", "M-6 4Q-6 0-3-3.5"),
}
ENGRAVINGS = {"green": "M-12 12L5-5M-3 3L3 4M-3 3L-4-2", "purple": "M-13 0H13M0-14V14"}


def scalloped(radius, count, bulge):
    """The path of a circle of `count` round lobes, each an arc of radius `bulge`."""
    corners = [polar(radius, 360 * i / count) for i in range(1, count + 1)]
    return f"M0 {-radius}" + "".join(f"A{bulge} {bulge} 0 0 1 {x:.2f} {y:.2f}" for x, y in corners) + "Z"


def shadow(tint=INK):
    colour = mix("#14082e", tint, .3)
    return oval(.8, 2.6, 24.5, 24.5, radial((.8, colour + "88"), (1, colour + "00")))


def gloss(radius=RADIUS):
    spots = at(-8, -14.6, oval(0, 0, 9, 4.4, GLOSS), turn=-28) + oval(-16.6, -6.4, 1.7, 2.1, "#ffffffb0")
    return at(0, 0, spots, radius / RADIUS)


def lighting(tones, radius=RADIUS):
    """What makes a disc a sphere: light and shade, the bounce light, the gloss."""
    light, _, shade = tones_of(tones)
    modelling = radial((0, light + "66"), (.36, light + "00"), (.66, shade + "00"), (1, shade + "d0"),
                       centre=(.36, .27), radius=.78)
    bounce = shape("M-12 16.6A20.6 20.6 0 0 0 19.4 7A25 25 0 0 1-12 16.6Z", light + "b0", "none")
    return at(0, 0, disc(RADIUS - .6, modelling) + bounce, radius / RADIUS) + gloss(radius)


def even_body(tones, radius=RADIUS):
    light, body, shade = tones_of(tones)
    fill = radial((0, mix(body, light, .25)), (.68, body), (1, mix(body, shade, .4)))
    return disc(radius, fill, mix(shade, INK, .55), 1.4)


def emblem(colour):
    light, body, shade = TONES[colour]
    outline, glint = EMBLEMS[colour]
    face = radial("#ffffff", mix(light, "#ffffff", .3), mix(light, body, .2), radius=.65)
    edge = mix(shade, body, .15)
    if colour == "yellow":  # the palest ball needs a darker line around its star
        face, edge = radial("#ffffff", "#fffbd0"), "#a34f00"
    engraving = line(ENGRAVINGS[colour], mix(body, shade, .3), 1.3) if colour in ENGRAVINGS else ""
    drawing = (shape(outline, shade, shade + "48", 5.5) + shape(outline, face, edge, 1.8) + engraving
               + line(glint, "#ffffff", 1.7))
    return at(0, 1, drawing, .93)


def plain_body(colour):
    return even_body(colour) + emblem(colour)


def ball(colour):
    return plain_body(colour) + lighting(colour)


def ice(phase=0):
    """A block that is frosted at its edges only, so that the colour inside stays readable."""
    outline = polygon([(-12, -23), (12, -23), (23, -12), (23, 12), (12, 23), (-12, 23), (-23, 12), (-23, -12)])
    window = polygon([(-9, -17), (9, -17), (17, -9), (17, 9), (9, 17), (-9, 17), (-17, 9), (-17, -9)])
    bevel = f'<path d="{outline}{window}" fill-rule="evenodd" fill="{linear("#ffffffe8", "#8fdcffc8", to=(1, 1))}"/>'
    facets = around(4, line("M-12-23L-9-17M12-23L9-17", "#58b4e8", .9))
    streak = at(-46 + 92 * phase, 0, shape("M10-26H18L-10 26H-18ZM22-26H25L-3 26H-6Z", "#ffffff80", "none"))
    snow = shape("M-19-16L-12-23H12L18-17Q15-14 12-17L9.5-10 7-17Q3-14-1-17L-4-12-7-17Q-13-12-19-16Z",
                 "#ffffff", "#a5dcf7", .7)
    return (shape(window, "#d9f5ff20", "#ffffffc0", 1) + bevel + facets + clipped(shape(outline, INK), streak)
            + shape(outline, "none", "#2b78bd", 1.5) + snow + line("M7 14L14 7M12 13L13.5 11.5", "#ffffffd0", 1.4)
            + sparkle(-16, 14, 4 + 2.5 * wave(phase)) + sparkle(17, -9, 3.5 - 2.5 * wave(phase, .1)))


def iced(colour):
    return ball(colour) + ice()


def glass_body():
    return disc(RADIUS, radial((.55, "#bfefff0c"), (.85, "#a9e4ff48"), (1, "#e2f8ffb0")), "#effcff", 1.3)


def glass_lighting():
    return (line("M-8 18.5A20 20 0 0 0 9 18", "#ffb8f0b0", 1.8) + line("M13 15.5A20 20 0 0 0 20 2", "#a8fff0c0", 1.8)
            + at(0, -1, gloss(), .96))


def glass():
    return glass_body() + glass_lighting()


def nest_bubble():
    """The bubble that holds a hatchling, who is drawn under it."""
    studs = around(8, oval(0, -22.2, 1.5, 1.5, "#ffffff", "#c97400", .6), 22.5)
    return (disc(22, radial((.7, "#fff1b800"), (1, "#fff1b880"))) + disc(22.2, "none", "#8a4a08", 3.2)
            + disc(22.2, "none", BRASS, 2) + studs + faded(.75, at(-2, -3, gloss(), .85)))


def soot_body():
    eye = shape("M3-2L13-6Q14 4 8 4Q3 4 3-2Z", "#f3edff", "none") + oval(7.4, .4, 2.1, 2.5, INK)
    return (shape(scalloped(21.4, 16, 5.6), radial("#4a4666", "#2c2944", "#171428"), "#9088b8", 1.1)
            + pair(eye) + line("M-5 12Q0 8 5 12", "#b9b0dd", 1.8))


def armour_body():
    lugs = around(8, shape("M-7-16L-4-22.8H4L7-16Z", linear("#ffffff", "#7d89b0"), INK, 1.3))
    rivets = around(8, oval(0, -15.8, 1.3, 1.3, "#ffffff", "#4c5680", .7), 22.5)
    shield = "M0-10Q4-7.5 8.5-7.5Q9.5 6 0 11Q-9.5 6-8.5-7.5Q-4-7.5 0-10Z"
    return (lugs + even_body("steel", 19) + rivets + disc(13, "#39406b", "#e6ecff", 1) + shape(shield, BRASS, INK, 1.3)
            + shape("M0-8.5Q4-6.5 7.3-6.4Q7.8 5 0 9.5Z", "#c9740060", "none"))


def medal_body(times):
    tones = MEDAL_TONES[times]
    return (shape(scalloped(20.8, 12, 6.6), radial((.7, "#fff08a"), (1, "#ffab1a")), "#7a3a00", 1.3)
            + even_body(tones, 17.4) + text(-7.2, 6.4, "×", 19, edge=tones[2])
            + text(5, 7.6, times, 23, edge=tones[2]))


def medal_lighting(times):
    """The higher the medal, the more it glitters."""
    glints = ((16, -15, 5), (-17, 13, 4), (15, 16, 3.5))[:times.bit_length() - 1]
    return faded(.7, gloss(19)) + "".join(sparkle(*glint) for glint in glints)


def palette_body():
    outline = "M21 5C27-12 12-24-3-22.5C-27-20-30 14-7 22C2 25 9 21 7 15C5 8 18 13 21 5Z"
    spots = ((-9, 12), (-14.5, 0), (-9, -11.5), (3, -15), (14, -7))
    dabs = "".join(oval(x, y, 5, 5, shaded(colour), TONES[colour][2], 1) + oval(x - 1.5, y - 1.8, 1.4, 1.1, "#ffffff")
                   for (x, y), colour in zip(spots, RAINBOW))
    brush = (shape("M-2-4L-1.3 19Q0 21 1.3 19L2-4Z", "#b8652a", INK, 1) + box(-2.5, -6, 5, 5, 1, "#dfe6f7", INK, 1)
             + shape("M-2.5-6Q-5-11 0-16Q5-11 2.5-6Z", "#ff5fb4", INK, 1))
    return (shape(outline, radial("#ffffff", CREAM, "#f0c98d", radius=.6), "#6b3410", 1.5) + dabs
            + at(6, 6, brush, turn=-42))


def rock(broken=False):
    outline = "M-9-22.5L8-22 19-14 23 1 17 16 3 23-13 20-22 8-22-10Z"
    facets = (("M-9-22.5L8-22 11-10-2-5-14-8-22-10Z", "#e4dac9"), ("M8-22L19-14 23 1 13 6 11-10Z", "#a29384"),
              ("M23 1L17 16 3 23 1 13 13 6Z", "#695b5c"), ("M3 23L-13 20-22 8-12 7 1 13Z", "#82746e"),
              ("M-22-10L-14-8-12 7-22 8Z", "#bfb2a0"))
    drawing = (shape(outline, linear("#cfc3b0", "#998b7e", to=(1, 1)), "none")
               + "".join(shape(path, fill, "#6a5c5660", .7) for path, fill in facets)
               + line("M-17-11L-8-19.5 4-19", "#fffaf0", 1.5) + oval(-5, 4, 2.4, 1.7, "#85776e")
               + oval(5, 0, 1.5, 1.1, "#85776e") + oval(-3, -13, 2, 1.2, "#bdb09e"))
    if broken:
        split = "M3-22L-3-12 4-4-3 5 2 12-2 22M4-4L13-6 21-11M-3 5L-12 3-21 9M2 12L11 11 16 16"
        drawing += (shape(outline, "#2b174730", "none") + clipped(shape(outline, INK), line(split, "#2f2030", 4.2)
                                                                   + line(split, "#ffa63d", 1.3)))
    return drawing + shape(outline, "none", "#392c3a", 1.6)


def wishing_star(phase=0):
    blink = .25 if .6 < phase < .75 else 1
    eye = at(4.6, -.5, oval(0, 0, 1.9, 2.7, INK) + oval(-.6, -1, .8, .9, "#ffffff"), (1, blink))
    side = eye + oval(8, 4, 2.2, 1.4, "#ff6a78b0")
    body = (shape(star(19.5, .56), INK, INK, 7) + shape(star(19.5, .56), "#ffffff", "#ffffff", 4.4)
            + shape(star(18.5, .56), SUN, "#ff9d1a", 1.6) + line("M-3.5-8.5L-.5-14", "#ffffff", 1.8)
            + pair(side) + shape("M-2.6 3.6Q0 8 2.6 3.6Z", "#a01840", INK, .9))
    return (disc(24, radial((.5, "#ff8ae6d0"), (1, "#ff8ae600"))) + at(0, 1, body, 1, 7 * wave(phase))
            + sparkle(16, -16, 4.5 + 2.5 * wave(phase, .2)) + sparkle(-16, -15, 3.5 - 2 * wave(phase, .2)))


def row_ball(phase=0):
    """Its arrows point along the row that it clears."""
    tones = ("#8fa0ff", "#3b34b8", "#171160")
    arrow = at(.7 * wave(phase), 0, shape("M14-9L22.4 0 14 9Z", linear("#ffffff", "#4fe6ff"), INK, 1.4))
    arc = line("M-13-8L-9-11-8-15-3-14 1-17", "#b8fbff", 1.3)
    bolt = "M7-22L-10 3H-1.5L-6 22 11-5H2.5Z"
    return (disc(24, radial((.6, "#4fe6ffb0"), (1, "#4fe6ff00"))) + pair(arrow)
            + even_body(tones, 17) + lighting(tones, 17) + disc(15.8, "none", "#6fecff", 1.3)
            + around(2, arc, 180 * phase - 20)
            + at(0, 0, shape(bolt, linear("#ffffff", "#fff36b", "#ffb81f"), INK, 1.5), .97 + .05 * wave(phase, .25)))


def bomb(phase=0):
    tones = ("#a9a6d0", "#3d3a5e", "#12101f")
    flame = shape("M0 10C-10 9-9-1-4-5C-3.5-1-1-2 1-10C9-3 10 9 0 10Z", SUN, "#e8431c", 1.4)
    shell = (at(0, 0, box(-5, -22, 10, 7, 2, BRASS, INK, 1.3), turn=38) + even_body(tones, 18.5)
             + disc(13, radial("#ff7a1fb0", "#ff3d1f00")) + at(0, 1, flame, .92 + .1 * wave(phase))
             + lighting(tones, 18.5) + disc(17.6, "none", "#b6b0e880", .8))
    fuse = line("M11-14Q12-19 17-17", INK, 4) + line("M11-14Q12-19 17-17", "#f5dca8", 2)
    spark = disc(7, radial("#ffd24ad0", "#ff8a1f00")) + shape(star(5.6, .42, 6), "#fffbd0", "#ff8a1f", .9)
    return at(-2.5, 3.5, shell, 1 + .025 * wave(phase)) + fuse + at(17, -17, spark, .85 + .15 * wave(2 * phase, .1),
                                                                    60 * phase)


def rainbow_ball(phase=0):
    blade = "M0 0C-10-4-15-14-8-21C2-26 13-20 15-13C8-16 1-10 0 0Z"
    blades = "".join(at(0, 0, shape(blade, linear(*TONES[colour][:2], TONES[colour][1]), "#ffffff", 1.3), .93, 72 * i)
                     for i, colour in enumerate(RAINBOW))
    wheel = at(0, 0, around(5, shape(blade, INK, INK, 4)), .93) + blades
    return (at(0, 0, wheel, .98, 360 * phase) + disc(5.6, shaded(("#ffffff", "#ffffff", "#c5b4ee")), INK, 1.1)
            + gloss(21) + sparkle(0, 0, 3.8 + wave(phase), "#ff8ae6"))


def fireball(phase=0):
    tongue = "M-7-15Q-6-20.5 3-22.6Q1-19 7-14Z"
    return (around(9, shape(tongue, "#ff4f1f", "#8f0f2e", 1.1), 40 * phase)
            + at(0, 0, around(9, shape(tongue, "#ffc21f", "none"), 20 + 40 * phase), .88)
            + disc(15.5, radial("#ffffff", "#fff08a", "#ff8f1a"), "#e8431c", 1.2)
            + at(0, 0, shape(star(12, .36, 4), "#ffffff", "#ff8f1a", 1.1), 1 + .12 * wave(phase)) + gloss(16))


def whirl_rim():
    arm = shape("M-15-9C-12-21 2-25 12-20C4-20 0-17-1-12Z", linear("#e9fffb", "#56c7d8"), "#17456b", 1)
    return disc(19, "#17456b") + around(6, arm)


def whirl_body():
    arm = shape("M0 0C-2-7 5-13 16-7C10-19-8-14-4-2Z", linear("#ffffff", "#7fe3e8"), "none")
    return (disc(17.5, radial("#0b0624", "#1b2f6b", "#2f9cb8"), "#c9fbff", 1.1) + around(3, arm)
            + disc(7, radial((.4, "#0b0624"), (1, "#0b062400"))))


def hammer():
    """Upright; its head is centred on (0, -11)."""
    wood = linear("#f0b26b", "#a9642c", to=(1, 0))
    steel = linear("#ffffff", "#b4c0dc", "#636e9c")
    cap = box(11, -21, 7, 20, 3, BRASS, INK, 1.5)
    return (box(-3.2, -23, 6.4, 44, 3, wood, INK, 1.5) + box(-4, 8, 8, 14, 3, linear("#ff6a78", "#b81c46"), INK, 1.5)
            + line("M-3 13.5L3 12M-3 18L3 16.5", "#ffc4c4", 1) + box(-14, -19.5, 28, 17, 2, steel, INK, 1.5)
            + pair(cap) + line("M-8-16.5H8", "#ffffff", 1.6)
            + at(0, -10, shape(star(5), SUN, "#7a3a00", .9)))


def tilted_hammer(turn=35):
    return at(-1.5, 1, hammer(), .86, turn)


# name: (body, lighting)
LAYERED = {
    "black": (soot_body(), faded(.55, gloss(22))),
    "immortal": (armour_body(), lighting("steel", 19)),
    "makesamecolor": (palette_body(), sparkle(-17, -16, 5.5) + sparkle(19, -17, 3.5)),
    "transparent": (glass_body(), glass_lighting()),
    "tornado": (whirl_body(), faded(.6, gloss(18))),
    **{f"x{times}": (medal_body(times), medal_lighting(times)) for times in MEDAL_TONES},
    **{colour: (plain_body(colour), lighting(colour)) for colour in PLAIN_COLOURS},
}
_WHOLE = {"rock": rock, "rock_break": partial(rock, broken=True), "star": wishing_star, "row": row_ball, "bomb": bomb,
          "changecolor": rainbow_ball, "powershoot": fireball, "hammer": tilted_hammer,
          "tornado": lambda: whirl_rim() + "".join(LAYERED["tornado"])}


def special(name):
    """Any ball that is not plain, in one drawing."""
    return _WHOLE[name]() if name in _WHOLE else "".join(LAYERED[name])
