"""The asset build: what it refuses, and that it gives the same bytes each time."""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOL = Path(__file__).resolve().parents[2] / "tools/build_assets.py"
DOT = """'<circle r="9" fill="red"/>'"""


def build(folder, source):
    (folder / "art").mkdir(exist_ok=True)
    (folder / "art/sample.py").write_text(f"from assetkit import *\n{source}\n")
    return subprocess.run([sys.executable, TOOL, "--assets", folder, "--out", folder / "out", "--cache", folder / "cache"],
                          capture_output=True, text=True)


def built_files(folder, read):
    return {path.relative_to(folder): read(path) for path in (folder / "out").rglob("*") if path.is_file()}


class Pipeline(unittest.TestCase):
    def folder(self):
        return Path(self.enterContext(tempfile.TemporaryDirectory()))

    def test_a_fault_fails_the_build_and_names_its_source(self):
        for source, reason in (
                ("frame('sprite_sheet1', 'a.png', 20, 20, '<circle')", "cannot be drawn"),
                (f"for s in 'sprite_sheet1', 'sprite_sheet_button': frame(s, 'a.png', 20, 20, {DOT})", "already used"),
                ("frame('sprite_sheet1', 'a.png', 2100, 9, '<rect width=\"2100\" height=\"9\"/>', TOP_LEFT)", "overflows"),
                ("Armature('arm', (9, 9)).movement('wave', 1).bone('hand')", "has no picture hand")):
            with self.subTest(reason):
                result = build(self.folder(), source)
                self.assertNotEqual(result.returncode, 0)
                self.assertRegex(result.stderr, f"sample.py:2: .*{reason}")

    def test_the_same_sources_give_the_same_bytes_and_only_what_changed_is_written(self):
        source = f"frame('sprite_sheet1', 'a.png', 20, 20, {DOT})\nframe('sprite_sheet_button', 'b.png', 30, 30, {DOT})"
        first, second = self.folder(), self.folder()
        for folder in first, second:
            self.assertEqual(build(folder, source).returncode, 0)
        self.assertEqual(built_files(first, Path.read_bytes), built_files(second, Path.read_bytes))

        before = built_files(first, lambda path: path.stat().st_ino)
        build(first, source.replace("red", "blue", 1))
        after = built_files(first, lambda path: path.stat().st_ino)
        self.assertEqual([path.name for path in after if after[path] != before[path]], ["sprite_sheet1.pvr.ccz"])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
