"""Bitmap fonts. All share one page, so that labels of any colour are drawn together."""
import functools
import subprocess
from pathlib import Path

from PIL import ImageFont

from . import catalog
from .packing import pack
from .picture import Picture, png

FAMILY = "Cherry Bomb"
PAGE = "bmfont.png"


@functools.cache
def font_file():
    found = subprocess.run(["fc-list", "--format=%{file}\n", FAMILY], capture_output=True, text=True).stdout
    if not found:
        raise catalog.AssetError(f"tools/packages.txt: the font {FAMILY} is not installed")
    return Path(min(found.splitlines()))


@functools.cache
def _metrics():
    return ImageFont.truetype(str(font_file()), 1000)


def text_width(words, size):
    return _metrics().getlength(words) * size / 1000


class BitmapFonts(catalog.Output):
    def __init__(self):
        self.fonts = {}

    def pictures(self):
        return [glyph for font in self.fonts.values() for glyph in font["glyphs"].values()]

    def recipe(self):
        return self.fonts

    def make(self, load, settings):
        page, placed = pack("the bitmap fonts' page", self.pictures(), load)
        files = {f"bmfont/{PAGE}": png(page), "fonts/bubbleboddy.ttf": font_file().read_bytes()}
        for name, font in self.fonts.items():
            files[f"bmfont/{name}.fnt"] = "\n".join(self._lines(font, page, placed)).encode() + b"\n"
        return files

    @staticmethod
    def _lines(font, page, placed):
        size, density = font["size"], font["density"]
        base = size * .85  # puts the middle of the digits on the middle of the line
        yield f'info face="{FAMILY}" size={round(size * density)} density={density}'
        yield (f"common lineHeight={round(size * density)} base={round(base * density)} "
               f"scaleW={page.width} scaleH={page.height} pages=1 packed=0")
        yield f'page id=0 file="{PAGE}"'
        yield f"chars count={len(font['glyphs'])}"
        for char, glyph in font["glyphs"].items():
            (x, y, w, h), (left, top, _, _) = placed[glyph.name]
            advance = text_width(font["spelling"][char], size) + font["tracking"]
            dx, dy = advance / 2 + left - glyph.width / 2, base + top - glyph.origin[1] * glyph.height
            yield (f"char id={ord(char)} x={x} y={y} width={w} height={h} xoffset={round(dx * density)} "
                   f"yoffset={round(dy * density)} xadvance={round(advance * density)} page=0 chnl=15")


_fonts = catalog.add("bmfont", BitmapFonts())


def bitmap_font(name, size, characters, draw, tracking=0, density=1, words=None):
    """bmfont/<name>.fnt. `draw(text)` draws one glyph, centred on x = 0 with its baseline on y = 0.

    `words` gives the characters whose glyph is a whole word.
    """
    catalog.claim("font", name)
    spelling = {c: c for c in characters} | (words or {})
    glyphs = {c: Picture(f"{name}:{ord(c)}", size * (len(shown) + 1), size * 2, draw(shown), (.5, .7), density)
              for c, shown in spelling.items()}
    _fonts.fonts[name] = {"size": size, "tracking": tracking, "density": density, "glyphs": glyphs,
                          "spelling": spelling}
