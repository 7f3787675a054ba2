"""What stands still around the gun: its carriage, its turntable and the power bar."""
from art.ball_shapes import fireball
from art.kit import BRASS, INK, WOOD, around, at, box, disc, line, linear, oval, radial, shape
from assetkit import frame

SHEET = "processingBatchNode"
POWER_SIZE = (52, 200)
POWER_STEPS, FUEL_HEIGHT = 8, 120


def carriage():
    """The gun's axle is 22 above the origin."""
    wheel = (disc(14, "#4a2412", INK, 2.2) + around(6, line("M0 0V-11", "#e0a25c", 2.8))
             + disc(11.5, "none", "#c98545", 3.4) + disc(4.2, BRASS, INK, 1.5))
    return (oval(0, 41, 54, 7, "#0c3a2470") + shape("M-20-18H20L35 30H-35Z", WOOD, INK, 2.5)
            + box(-38, 22, 76, 13, 5, linear("#f0b26b", "#a9642c"), INK, 2.2)
            + "".join(oval(x, 28.5, 2, 2, "#fff08a", "#6b3410", 1) for x in (-10, 0, 10))
            + at(-33, 29, wheel) + at(33, 29, wheel, turn=30))


def turntable():
    teeth = around(14, box(-4, -37, 8, 9, 2, "#aebbd6", INK, 1.8))
    return teeth + disc(32, "#636e9c", INK, 2) + disc(28, radial("#4a3580", "#1a0b33"))


def power_column():
    """The stem is long because a short window hides the foot behind a pot."""
    return (oval(0, 95, 22, 4.5, "#0c3a2470")
            + box(-5, 62, 10, 30, 2, linear("#e0a25c", "#84461c", to=(1, 0)), INK, 2.2)
            + shape("M-17 96Q-16 85 0 85Q16 85 17 96Z", BRASS, INK, 2.2) + box(-16, -68, 32, 136, 13, BRASS, INK, 2.4)
            + box(-11, -61, 22, 122, 6, linear("#1a0b33", "#43286b", to=(1, 0)), "#7a3a00", 1.5))


def power_glass():
    step = FUEL_HEIGHT / POWER_STEPS
    mark = line("M-10 0H10", "#1a0b33b0", 1.6) + line("M-10 1.4H10", "#ffffff38", 1)
    marks = "".join(at(0, i * step - FUEL_HEIGHT / 2, mark) for i in range(1, POWER_STEPS))
    return (marks + line("M-6-52V54", "#ffffff50", 3) + box(-18, 60, 36, 9, 4, BRASS, INK, 2.2)
            + at(0, -78, disc(19, radial("#8f0f2e", "#43122e"), INK, 2.2) + disc(17.2, "none", BRASS, 2.4)
                 + at(0, 0, fireball(), .66)))


frame(SHEET, "gun_base_1.png", 116, 100, carriage(), density=2)
frame(SHEET, "gun_base_2.png", 80, 80, turntable(), density=2)
frame(SHEET, "power_bg.png", *POWER_SIZE, power_column(), density=2)
frame(SHEET, "power_fg.png", *POWER_SIZE, power_glass(), density=2)
frame(SHEET, "power_fuel.png", 20, FUEL_HEIGHT,
      box(-10, -FUEL_HEIGHT / 2, 20, FUEL_HEIGHT, 5, linear("#ff3d4f", "#ff8f1a", "#ffd91f", "#fff6b0"), "none")
      + box(4, -FUEL_HEIGHT / 2 + 2, 6, FUEL_HEIGHT - 4, 3, "#b8320040", "none"), density=2)
