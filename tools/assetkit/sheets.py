"""Sprite sheets and loose picture files."""
import io
import plistlib

from . import catalog
from .cipher import encipher
from .packing import pack
from .picture import CENTRE, Picture, png

_ENCIPHERED = ("sprite_sheet1", "sprite_sheet_board1", "sprite_sheet_board2", "sprite_sheet_board_level",
               "sprite_sheet_board_start_menu", "sprite_sheet_board_tutorial", "sprite_sheet_button",
               "sprite_sheet_pakrit", "sprite_sheet_start_menu")
_PLAIN = ("processingBatchNode", "sprite_sheet_batchnode", "sprite_sheet_bg_1", "sprite_sheet_bg_2",
          "sprite_sheet_dragonfly_1", "sprite_sheet_dragonfly_2", "sprite_sheet_effect", "sprite_sheet_desktop")


class Sheet(catalog.Output):
    def __init__(self, name):
        self.name, self.frames, self.sizes = name, [], {}

    def pictures(self):
        return self.frames

    def recipe(self):
        return self.name, self.sizes

    def make(self, load, settings):
        texture, placed = pack(self.name, self.frames, load)
        if self.name in _ENCIPHERED:
            texture_name, data = f"{self.name}.pvr.ccz", encipher(png(texture), settings.key)
        else:
            texture_name, data = f"{self.name}.png", png(texture)
        frames = {}
        for picture in self.frames:
            rect, (x, y, w, h) = placed[picture.name]
            width, height = self.sizes[picture.name]
            left, bottom = x - (picture.width - width) / 2, (picture.height + height) / 2 - y - h
            frames[picture.name] = {"rect": list(rect), "size": [width, height],
                                    "quad": [round(left, 3), round(bottom, 3), w, h]}
        return {texture_name: data, f"{self.name}.plist": plistlib.dumps({"texture": texture_name, "frames": frames})}


class PictureFile(catalog.Output):
    def __init__(self, picture):
        self.picture = picture

    def pictures(self):
        return [self.picture]

    def recipe(self):
        return self.picture.name

    def make(self, load, settings):
        image = load(self.picture)
        if not self.picture.name.endswith(".jpg"):
            return {self.picture.name: png(image)}
        out = io.BytesIO()
        image.convert("RGB").save(out, "JPEG", quality=93, subsampling=0)
        return {self.picture.name: out.getvalue()}


_sheets = {name: catalog.add(name, Sheet(name)) for name in _ENCIPHERED + _PLAIN}


def frame(sheet, name, width, height, body, origin=CENTRE, density=1, size=None):
    """Puts a drawing on a sheet. Its size is in design units, whatever the density; clear borders take no room.

    With `size`, the game lays the frame out as that box about the drawing's middle, and the rest overhangs it.
    """
    if sheet not in _sheets:
        raise catalog.AssetError(f"{catalog.source()}: there is no sheet {sheet}")
    catalog.claim("frame", name)
    _sheets[sheet].frames.append(Picture(name, width, height, body, origin, density))
    _sheets[sheet].sizes[name] = size or (width, height)


def picture_file(name, width, height, body, origin=CENTRE):
    """A .png or .jpg file of its own, one pixel to the unit."""
    catalog.add(name, PictureFile(Picture(name, width, height, body, origin)))
