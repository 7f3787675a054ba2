"""Particle systems."""
import plistlib

from . import catalog
from .picture import Picture, png


class Particles(catalog.Output):
    def __init__(self, picture, settings):
        self.picture, self.settings = picture, settings

    def pictures(self):
        return [self.picture]

    def recipe(self):
        return self.settings

    def make(self, load, settings):
        return {self.picture.name: png(load(self.picture)),
                self.picture.name.replace(".png", ".plist"): plistlib.dumps(self.settings)}


def particles(name, body, *, life, sizes, rate=0, burst=0, duration=-1, angle=(0, 360), speed=(0, 0), spread=(0, 0),
              gravity=(0, 0), drag=0, spin=(0, 0), scale=(1, 1), opacities=(1, 0), colours=("#ffffff",),
              additive=False):
    """particle/<name>.plist, whose particles show `body` (64 x 64 about its centre) tinted by one of `colours`.

    `burst` particles come at the start and `rate` a second for `duration` seconds (-1: until stopped), within
    `spread` (x, y) to either side. Pairs are (least, most). Here y is up and the angle 90 points up. `sizes` (units
    across) and `opacities` are spread evenly over a particle's life; `drag` slows it by that much a second.
    """
    picture = Picture(f"particle/{name}.png", 64, 64, body)
    settings = {"texture": picture.name, "life": life, "sizes": sizes, "rate": rate, "burst": burst,
                "duration": duration, "angle": angle, "speed": speed, "spread": spread, "gravity": gravity,
                "drag": drag, "spin": spin, "scale": scale, "opacities": opacities, "additive": additive,
                "colours": [int(colour[1:], 16) for colour in colours]}
    catalog.add(f"particle/{name}", Particles(picture, settings))
