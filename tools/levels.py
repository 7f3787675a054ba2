#!/usr/bin/python3
"""Lists, retunes and draws the level files in assets/levels, and plots how hard the bot finds them."""
import argparse
import csv
import re
import sys
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

from PIL import Image, ImageColor, ImageDraw, ImageFont

from assetkit.fonts import font_file

FOLDER = Path(__file__).resolve().parents[1] / "assets" / "levels"
WORLD = range(1, 101)
COLUMNS = 11
TILE, ROW_HEIGHT = 48, 42
FLIP_BITS = 0xF0000000
MISSIONS = ("endless", "top", "dragon", "score", "rescue", "timer")
SETTINGS = ("mission", "number_rows", "pos_appear_end", "maxscore", "numberballshoot", "number_animal", "timer")


@dataclass
class Level:
    number: int
    title: str
    idea: str
    settings: dict  # the properties of the layer "balls"
    rows: list  # tile codes, top row first

    @property
    def mission(self):
        return MISSIONS[self.settings["mission"]]

    @property
    def balls(self):
        """The tile code of every filled (row, column)."""
        return {(r, c): code for r, row in enumerate(self.rows) for c, code in enumerate(row) if code}


def level_path(number, folder=FOLDER):
    return folder / f"level{number}.tmx"


def _properties(element):
    return {found.get("name"): found.get("value") for found in element.findall("properties/property")}


def read(number, folder=FOLDER):
    root = ElementTree.parse(level_path(number, folder)).getroot()
    layer = root.find("layer[@name='balls']")
    codes = [int(code) & ~FLIP_BITS for code in layer.findtext("data").split(",")]
    width, about = int(layer.get("width")), _properties(root)
    return Level(number, about.get("title", ""), about.get("idea", ""),
                 {name: int(value) for name, value in _properties(layer).items()},
                 [codes[start:start + width] for start in range(0, len(codes), width)])


def retune(number, changes, folder=FOLDER):
    """Changes settings that the level already has, and leaves the rest of its file as the editor wrote it."""
    path = level_path(number, folder)
    text = path.read_text()
    for name, value in changes.items():
        text, found = re.subn(rf'(<property name="{re.escape(name)}"[^>]* value=")[^"]*', rf"\g<1>{value:d}", text)
        if found != 1 or name not in SETTINGS:
            raise ValueError(f"{path.name} has no setting {name}")
    path.write_text(text)


def _picture(level, tiles):
    picture = Image.new("RGBA", (COLUMNS * TILE, (len(level.rows) - 1) * ROW_HEIGHT + TILE), "#3d2a60")
    for (row, column), code in level.balls.items():
        y, x = (TILE * place for place in divmod(code - 1, tiles.width // TILE))
        picture.alpha_composite(tiles, (column * TILE + row % 2 * TILE // 2, row * ROW_HEIGHT),
                                (x, y, x + TILE, y + TILE))
    return picture


def contact_sheet(levels, across=10, shrink=3):
    gap, caption = 12, 18
    tiles = Image.open(FOLDER / "balls.png").convert("RGBA")
    placed, top = [], gap
    for start in range(0, len(levels), across):
        shelf = [(level, _picture(level, tiles).reduce(shrink)) for level in levels[start:start + across]]
        placed += [(gap + i * (picture.width + gap), top, level, picture) for i, (level, picture) in enumerate(shelf)]
        top += caption + max(picture.height for _, picture in shelf) + gap
    sheet = Image.new("RGB", (gap + across * (COLUMNS * TILE // shrink + gap), top), "#1c1033")
    pen, font = ImageDraw.Draw(sheet), ImageFont.load_default()
    for x, y, level, picture in placed:
        pen.text((x, y), f"{level.number} {level.title} ({level.mission})", "#fff6e6", font)
        sheet.paste(picture, (x, y + caption))
    return sheet


MISSION_COLOURS = {"top": "#f2b632", "dragon": "#e8574a", "score": "#62c1e5", "rescue": "#7bd66a", "timer": "#c48cf0"}
BLOCK = 20


def read_measures(path):
    """The bot's summary of the levels, as `playtest levels` prints it, by level."""
    with open(path, newline="") as file:
        return {int(row["level"]): {name: int(value) for name, value in row.items()} for row in csv.DictReader(file)}


def curve(measures, width=1400, height=640):
    """Each level's share of wins and of three-star wins, with the mean of each block of twenty and the goals."""
    left, right, top, bottom = 70, 20, 50, 70
    plot_width, plot_height = width - left - right, height - top - bottom
    step = plot_width / len(WORLD)
    picture = Image.new("RGB", (width, height), "#1c1033")
    pen = ImageDraw.Draw(picture)
    small, large = ImageFont.truetype(str(font_file()), 15), ImageFont.truetype(str(font_file()), 20)

    def y(share):
        return top + plot_height * (1 - share)

    def x(level):
        return left + (level - WORLD[0]) * step

    for percent in range(0, 101, 10):
        pen.line((left, y(percent / 100), width - right, y(percent / 100)), "#3d2a60")
        pen.text((left - 8, y(percent / 100)), f"{percent} %", "#fff6e6", small, "rm")
    pen.rectangle((x(81), y(0.55), x(101), y(0.30)), "#2e2350")  # where the last block's mean belongs
    for number in WORLD:
        measure = measures.get(number)
        if not measure or not measure["runs"]:
            continue
        mission = MISSIONS[measure["mission"]]
        bar = (x(number) + 1, y(measure["wins"] / measure["runs"]), x(number + 1) - 2, y(0))
        pen.rectangle(bar, MISSION_COLOURS[mission])
        shade = tuple(channel // 2 for channel in ImageColor.getrgb(MISSION_COLOURS[mission]))
        pen.rectangle((bar[0], y(measure["three_stars"] / measure["runs"]), bar[2], bar[3]), shade)
    # The goals: the first ten won nearly always, and none below a fifth.
    for share, first, last in ((0.85, WORLD[0], 10), (0.20, WORLD[0], WORLD[-1])):
        for dash in range(int(x(first)), int(x(last + 1)), 12):
            pen.line((dash, y(share), dash + 6, y(share)), "#fff6e6", 2)
    for first in range(WORLD[0], WORLD[-1] + 1, BLOCK):
        block = [measures[n] for n in range(first, first + BLOCK) if n in measures and measures[n]["runs"]]
        if block:
            mean = sum(m["wins"] / m["runs"] for m in block) / len(block)
            pen.line((x(first), y(mean), x(first + BLOCK), y(mean)), "#ffffff", 3)
            pen.text((x(first + BLOCK / 2), y(mean) - 6), f"{100 * mean:.0f} %", "#ffffff", large, "md")
    for number in (*range(WORLD[0], WORLD[-1], 10), WORLD[-1]):
        pen.text((x(number + 0.5), y(0) + 8), str(number), "#fff6e6", small, "mt")
    title = "The bot's wins by level, the darker part with three stars; white lines: the mean of each twenty"
    pen.text((left, 14), title, "#fff6e6", large)
    keys = left
    for mission, colour in MISSION_COLOURS.items():
        pen.rectangle((keys, height - 28, keys + 14, height - 14), colour)
        pen.text((keys + 20, height - 21), mission, "#fff6e6", small, "lm")
        keys += 110
    return picture


def _assignment(text):
    name, value = text.split("=")
    return name, int(value)


def _arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    commands = parser.add_subparsers(dest="command", required=True)
    listing = commands.add_parser("list", help="print the levels' settings as CSV")
    setter = commands.add_parser("set", help="change settings, as in: set 12 numberballshoot=30 maxscore=24000")
    setter.add_argument("level", type=int)
    setter.add_argument("changes", nargs="+", type=_assignment, metavar="NAME=VALUE")
    sheet = commands.add_parser("sheet", help="draw a contact sheet")
    sheet.add_argument("picture", type=Path)
    plot = commands.add_parser("plot", help="plot the wins and stars that `playtest levels` printed as CSV")
    plot.add_argument("measures", type=Path)
    plot.add_argument("picture", type=Path)
    for command in (listing, sheet):
        command.add_argument("first", nargs="?", type=int, default=WORLD[0])
        command.add_argument("last", nargs="?", type=int, default=WORLD[-1])
    return parser.parse_args()


def main():
    arguments = _arguments()
    if arguments.command == "set":
        retune(arguments.level, dict(arguments.changes))
        return
    if arguments.command == "plot":
        curve(read_measures(arguments.measures)).save(arguments.picture)
        return
    levels = [read(number) for number in range(arguments.first, arguments.last + 1)]
    if arguments.command == "sheet":
        contact_sheet(levels).save(arguments.picture)
        return
    print("level", "title", *SETTINGS, sep=",")
    for level in levels:
        print(level.number, level.title, *(level.settings.get(name, "") for name in SETTINGS), sep=",")


if __name__ == "__main__":
    try:
        main()
    except (OSError, ValueError, ElementTree.ParseError) as error:
        sys.exit(str(error))
