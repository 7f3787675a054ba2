#!/usr/bin/python3
"""Turns the scores and effect recipes of assets/sound into the game's audio files."""
import argparse
import hashlib
import os
import shutil
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from soundkit import SOUND_BANK

TOOLS = Path(__file__).resolve().parent
SOURCES = TOOLS.parent / "assets" / "sound"


class BuildError(Exception):
    pass


def toolchain_digest():
    """Covers all that shapes a sound, apart from the sound's own source."""
    digest = hashlib.sha256()
    for module in sorted((TOOLS / "soundkit").glob("*.py")):
        digest.update(module.read_bytes())
    for needed in ("fluidsynth", "lame", SOUND_BANK):
        path = Path(shutil.which(needed) or needed)
        if not path.is_file():
            raise BuildError(f"{needed} is not installed")
        status = path.stat()
        digest.update(f"{status.st_size} {status.st_mtime}".encode())
    return digest.digest()


def cache_entry(source, toolchain, cache):
    digest = hashlib.sha256(toolchain + source.read_bytes()).hexdigest()
    return cache / f"{source.parent.name}-{source.stem}-{digest[:24]}"


def fill_entry(source, entry):
    """Renders one source. The entry appears whole or not at all, as builds may share a cache."""
    from soundkit import render  # Slow to import, and most builds have nothing to render.

    with tempfile.TemporaryDirectory(dir=entry.parent) as scratch:
        folder = Path(scratch) / "entry"
        folder.mkdir()
        try:
            render.render_source(source, folder)
        except Exception as error:
            raise BuildError(f"{source}: {type(error).__name__}: {error}") from error
        try:
            folder.rename(entry)
        except OSError:
            if not entry.is_dir():  # Otherwise another build got there first.
                raise


def install(entries, folder):
    files = {}
    for source, entry in entries.items():
        for file in entry.iterdir():
            if files.setdefault(file.name, file) != file:
                raise BuildError(f"{source}: another source makes {file.name} too")
    folder.mkdir(parents=True, exist_ok=True)
    for name, file in files.items():
        target, content = folder / name, file.read_bytes()
        if not target.exists() or target.read_bytes() != content:
            partial = folder / f"{name}.{os.getpid()}.partial"
            partial.write_bytes(content)
            partial.replace(target)
    for file in folder.iterdir():
        if file.suffix in (".wav", ".mp3") and file.name not in files:
            file.unlink()


def build(out, cache):
    cache.mkdir(parents=True, exist_ok=True)
    toolchain = toolchain_digest()
    # Music goes first because it takes longest.
    sources = sorted(SOURCES.glob("music/*.py")) + sorted(SOURCES.glob("effects/*.py"))
    entries = {source: cache_entry(source, toolchain, cache) for source in sources}
    stale = {source: entry for source, entry in entries.items() if not entry.is_dir()}
    if stale:
        with ProcessPoolExecutor(min(len(stale), os.cpu_count() or 1)) as pool:
            list(pool.map(fill_entry, stale.keys(), stale.values()))
    install(entries, out / "sound")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="asset folder; sound/ is made in it")
    parser.add_argument("--cache", type=Path, required=True, help="folder of rendered sounds")
    arguments = parser.parse_args()
    try:
        build(arguments.out, arguments.cache / "sound")
    except BuildError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
