"""The hatchlings, in their bubbles and on the wing, and the bat."""
from animations.hatchling_rig import HatchlingRig
from animations.loops import swing
from art.figures.flyers import BAT_SHOULDER, HATCHLINGS, bat_body, bat_wing
from assetkit import Armature

# An idle hatchling is placed 20 units above the centre of its bubble, at half size.
BUBBLE_CENTRE = 40


def hatchlings():
    armature = Armature("RescueAnimal", (110, 110))
    for index, colour in enumerate(HATCHLINGS):
        rig = HatchlingRig(armature, colour, 1.3)

        # Each colour keeps its own time, so that a field of them does not move as one.
        duration = 2.2 + .13 * index
        idle = armature.movement(f"{colour}_Idle", duration, loop=True)
        root = idle.bone(y=swing(duration, BUBBLE_CENTRE + 1, 1.5, 2), scale=.92)
        rig.add(idle, root, duration, flaps=3, reach=9, laugh_at=.5 + .2 * index)

        # The root is at the feet, which stay on the carried ball while the body stretches.
        fly = armature.movement(f"{colour}_Fly", 2, loop=True)
        feet = fly.bone(y=38, scale_x=1.15, scale_y=swing(2, 1.15, .04, 4))
        rig.add(fly, fly.bone(parent=feet, y=-38), 2, flaps=4, reach=26, laugh_at=1.2)


def bat():
    armature = Armature("Bat", (104, 80))
    wing = armature.picture("wing", 92, 48, bat_wing(), density=2)
    awake, blink = (armature.picture(mood, 56, 90, bat_body(mood), density=2) for mood in ("open", "happy"))
    duration, flaps = 3, 5
    carry = armature.movement("bat_carray_ball", duration, loop=True)
    root = carry.bone(y=swing(duration, -1, 1.5, flaps, .5))
    for side in (-1, 1):
        carry.bone(wing, parent=carry.bone(parent=root, scale_x=side), x=BAT_SHOULDER[0], y=BAT_SHOULDER[1],
                   rotation=swing(duration, -6, 32, flaps), scale_x=swing(duration, .95, .1, flaps, .25))
    carry.bone([(0, awake), (2, blink), (2.4, awake)], parent=root)


hatchlings()
bat()
