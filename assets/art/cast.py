"""The characters, for any drawing that shows one.

fox(pose, **changes)    feet on the origin, 135 high; stand, hold, wave, point, wink, cheer, worry, cry, sleep
hatchling(colour, mood) about the origin, 84 x 84; Orange, Red, Purple, PurpleGreen, Green, Blue, Yellow
dragon(flap, mood)      about the origin, 380 x 290
dragon_part(name)       about the origin, within a ball of radius 24; head, heart, nail, tail, wing
bat(flap, mood)         about the origin, 110 x 60

A mood is open, happy, shut, tight or wink.
"""
from art.figures.dragon import PART_NAMES, dragon, dragon_part
from art.figures.flyers import HATCHLINGS, bat, hatchling
from art.figures.fox import POSES, fox

__all__ = ["HATCHLINGS", "PART_NAMES", "POSES", "bat", "dragon", "dragon_part", "fox", "hatchling"]
