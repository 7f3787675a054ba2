"""Looks at the built pictures. Usage: VOSSARY_SHEET_KEY=KEY test_pictures.py ASSETDIR"""
import io
import itertools
import os
import plistlib
import re
import sys
import unittest
from collections import defaultdict
from pathlib import Path

import numpy as np
from PIL import Image

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
from assetkit.cipher import decipher  # noqa: E402

ASSETS = Path(sys.argv[1])
KEY = [int(word, 16) for word in os.environ["VOSSARY_SHEET_KEY"].split(",")]

UNSEEN = {"blank.png", "button_plus_transaprent.png"}
DOWNLOADED = {"image_vossary_icon.png", "image_vossary_board.png"}
ASSET_NAME = re.compile(r"[A-Za-z][\w/]*\.(png|jpg|plist|pvr\.ccz|ExportJson|fnt|ttf|tmx|wav|mp3)")
COMMENT_OR_LITERAL = re.compile(r"""//[^\n]*|/\*.*?\*/|'(?:\\.|[^'\\])'|"((?:\\.|[^"\\\n])*)\"""", re.S)

PLAIN_BALLS = "red yellow purple green blue".split()
SPECIAL_BALLS = """black immortal makesamecolor transparent tornado x2 x4 x8 rock_normal rock_break animal hammer
    specicalstar_0 explorerow_0 bomb_0 changecolor_0 powershoot_0 transparent_head transparent_heart transparent_nail
    transparent_tail transparent_wing""".split()
MOST_ALIKE = .85  # a correlation; two balls that differ only in colour come out above it
NIGHT_SKY = (42, 30, 112, 255)


def texture(name):
    data = (ASSETS / name).read_bytes()
    return Image.open(io.BytesIO(decipher(data, KEY) if name.endswith(".ccz") else data)).convert("RGBA")


def read_frames():
    """{name: (its pixels, its entry in the sheet's list)}"""
    frames = {}
    for path in ASSETS.glob("*.plist"):
        sheet = plistlib.loads(path.read_bytes())
        if "frames" in sheet:
            pixels = texture(sheet["texture"])
            for name, entry in sheet["frames"].items():
                x, y, w, h = entry["rect"]
                frames[name] = pixels.crop((x, y, x + w, y + h)), entry
    return frames


FRAMES = read_frames()
FILES = {path.relative_to(ASSETS).as_posix() for path in ASSETS.rglob("*.*")}
TEXTURES = {name: texture(name) for name in FILES if name.endswith((".png", ".jpg", ".ccz"))}


def grey_ball(kind):
    """Its face as the field shows it, levelled in brightness and contrast: only the drawing may tell it apart."""
    ball = Image.new("RGBA", (96, 96), NIGHT_SKY)
    twins = [name for name in (f"ball_{kind}_under.png", f"ball_{kind}_above.png") if name in FRAMES]
    for name in twins[:1] + [f"ball_{kind}.png"] + twins[1:]:
        pixels, entry = FRAMES[name]
        x, y, w, h = map(round, entry["quad"])
        layer = Image.new("RGBA", ball.size)
        layer.paste(pixels.resize((w, h)), (x, ball.height - y - h))
        ball.alpha_composite(layer)
    grey = np.array(ball.convert("L").reduce(2), float)[7:-7, 7:-7]
    return (grey - grey.mean()) / grey.std()


class Pictures(unittest.TestCase):
    def test_no_picture_is_blank_or_a_copy_of_another(self):
        # Particles share their white shapes and differ by tint and motion.
        pictures = {name: pixels for name, pixels in TEXTURES.items() if not name.startswith("particle/")}
        pictures |= {name: pixels for name, (pixels, _) in FRAMES.items()}
        self.assertEqual({name for name, pixels in pictures.items() if not pixels.getchannel("A").getbbox()}, UNSEEN)
        alike = defaultdict(list)
        for name, pixels in pictures.items():
            alike[pixels.size, pixels.convert("RGBa").tobytes()].append(name)
        self.assertEqual([names for names in alike.values() if len(names) > 1], [])

    def test_a_plain_ball_passes_for_no_other_ball_in_grey(self):
        grey = {kind: grey_ball(kind) for kind in PLAIN_BALLS + SPECIAL_BALLS}
        pairs = [*itertools.combinations(PLAIN_BALLS, 2), *itertools.product(PLAIN_BALLS, SPECIAL_BALLS)]
        likeness = {(a, b): round((grey[a] * grey[b]).mean(), 2) for a, b in pairs}
        self.assertEqual({pair: value for pair, value in likeness.items() if value > MOST_ALIKE}, {})

    def test_every_texture_fits_the_smallest_graphics_card(self):
        self.assertEqual([name for name, pixels in TEXTURES.items() if max(pixels.size) > 2048], [])

    def test_a_bar_between_the_pots_is_too_thin_to_wedge_a_falling_ball(self):
        # The game makes the bar's body as wide as its frame.
        self.assertLessEqual(FRAMES["bar.png"][1]["size"][0], 4)

    def test_every_asset_that_the_game_names_in_full_exists(self):
        named = {literal for path in (ROOT / "Classes").rglob("*") if path.suffix in (".h", ".cpp")
                 for literal in COMMENT_OR_LITERAL.findall(path.read_text()) if ASSET_NAME.fullmatch(literal)}
        self.assertIn("positemlevel.plist", named)
        self.assertEqual(named - FILES - FRAMES.keys() - DOWNLOADED, set())


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
