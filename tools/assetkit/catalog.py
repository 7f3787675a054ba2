"""Everything the sources have declared, and the checks that they fit together."""
import inspect
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

outputs = {}  # name -> Output
_claimed = {}  # (kind, name) -> source


class AssetError(Exception):
    """A fault in a source. The message starts with the source's file and line."""


class Output:
    """Files that are made together from some pictures, and made again only when `recipe` or a picture changes."""

    def pictures(self):
        return []

    def recipe(self):
        raise NotImplementedError

    def make(self, load, settings):
        """Returns {file name: bytes}; `load(picture)` gives a picture's pixels."""
        raise NotImplementedError


def source():
    """The place under assets/ that is declaring something right now."""
    caller = inspect.currentframe()
    while caller:
        path = Path(caller.f_code.co_filename)
        if path.is_absolute() and not path.is_relative_to(ROOT / "tools"):
            return f"{path.relative_to(ROOT) if path.is_relative_to(ROOT) else path}:{caller.f_lineno}"
        caller = caller.f_back
    return "tools"


def claim(kind, name):
    if (kind, name) in _claimed:
        raise AssetError(f"{source()}: the {kind} name {name} is already used by {_claimed[kind, name]}")
    _claimed[kind, name] = source()


def add(name, output):
    claim("file", name)
    outputs[name] = output
    return output


class DataFile(Output):
    def __init__(self, name, data):
        self.name, self.data = name, data

    def recipe(self):
        return self.name, self.data

    def make(self, load, settings):
        return {self.name: self.data}


def data_file(name, data):
    """A file whose bytes a source has worked out itself."""
    add(name, DataFile(name, data))
