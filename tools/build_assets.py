#!/usr/bin/python3
"""Turns the drawings, animations, levels and tables under assets/ into the files that the game loads."""
import argparse
import functools
import multiprocessing
import os
import pickle
import sys
from importlib import import_module
from pathlib import Path

from PIL import Image

sys.dont_write_bytecode = True
from assetkit import AssetError, catalog, preview
from assetkit.picture import digest

COPIED = {"levels/level*.tmx": "level", "tables/*.plist": "."}


def parse_arguments():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, help="where the game's files go")
    parser.add_argument("--preview", type=Path, help="where contact sheets go")
    parser.add_argument("--cache", type=Path, default=os.environ.get("VOSSARY_ASSET_CACHE", "build/asset-cache"))
    parser.add_argument("--assets", type=Path, default=catalog.ROOT / "assets", help="the folder of sources")
    parser.add_argument("--key", type=lambda text: [int(word, 16) for word in text.split(",")], default=[0] * 4,
                        help="the sheet key, four hexadecimal words between commas")
    parser.add_argument("only", nargs="*", help="sources to read, such as art/balls; all when none is named")
    return parser.parse_args()


def read_sources():
    sys.path.insert(0, str(settings.assets.resolve()))
    found = [*settings.assets.glob("art/**/*.py"), *settings.assets.glob("animations/**/*.py")]
    for name in settings.only or sorted(str(path.relative_to(settings.assets).with_suffix("")) for path in found):
        import_module(name.replace("/", "."))


def write_if_changed(path, data):
    if path.exists() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    unfinished = path.with_name(f"{path.name}.{os.getpid()}")
    unfinished.write_bytes(data)
    unfinished.replace(path)


@functools.cache
def tools_version():
    return digest([path.read_bytes() for path in sorted((catalog.ROOT / "tools/assetkit").glob("*.py"))])


def cached(picture):
    return settings.cache / f"{digest(picture.key, tools_version())}.png"


def draw(picture):
    write_if_changed(cached(picture), picture.render())


def load(picture):
    return Image.open(cached(picture)).convert("RGBA")


def make(name):
    output = catalog.outputs[name]
    made = settings.cache / f"{digest(output.recipe(), output.pictures(), settings.key, tools_version())}.files"
    if not made.exists():
        write_if_changed(made, pickle.dumps(output.make(load, settings)))
    for file, data in pickle.loads(made.read_bytes()).items():
        write_if_changed(settings.out / file, data)


def main():
    read_sources()
    pictures = {p.key: p for output in catalog.outputs.values() for p in output.pictures()}
    with multiprocessing.get_context("fork").Pool() as pool:
        pool.map(draw, [picture for picture in pictures.values() if not cached(picture).exists()], chunksize=1)
        if settings.out:
            pool.map(make, catalog.outputs, chunksize=1)
    if settings.out:
        for pattern, folder in COPIED.items():
            for path in settings.assets.glob(pattern):
                write_if_changed(settings.out / folder / path.name, path.read_bytes())
    if settings.preview:
        preview.write(catalog.outputs, functools.cache(load), settings.preview)


if __name__ == "__main__":
    settings = parse_arguments()
    try:
        main()
    except AssetError as error:
        sys.exit(f"error: {error}")
