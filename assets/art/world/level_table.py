"""positemlevel.plist, made from the road and the level files so that it can disagree with neither."""
import plistlib
from pathlib import Path
from xml.etree import ElementTree

from art import road
from assetkit import AssetError, data_file

LEVELS = Path(__file__).resolve().parents[2] / "levels"


def mission(level):
    path = LEVELS / f"level{level}.tmx"
    try:
        found = ElementTree.parse(path).find("layer[@name='balls']/properties/property[@name='mission']")
        return int(found.get("value"))
    except (OSError, ElementTree.ParseError, AttributeError, TypeError, ValueError) as error:
        raise AssetError(f"assets/levels/{path.name}: the mission of layer balls cannot be read: {error}") from error


def entry(level, stop):
    values = {"mission": mission(level), "level_posX": stop.x, "level_posY": stop.y, "right": int(stop.right)}
    for number, (x, y) in enumerate(stop.waypoints, 1):
        values |= {f"prev_level_posX_{number}": x, f"prev_level_posY_{number}": y}
    return {key: str(value) for key, value in values.items()}


data_file("positemlevel.plist",
          plistlib.dumps({"array_position_level": [entry(*numbered) for numbered in enumerate(road.stops(), 1)]}))
