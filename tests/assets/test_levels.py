"""Checks how the built levels and their tables are put together. Usage: test_levels.py ASSETDIR"""
import itertools
import plistlib
import shutil
import sys
import tempfile
import unittest
from collections import Counter
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))
import levels  # noqa: E402

COLOURED = range(1, 11)
PARTS, HATCHLING = range(12, 17), 25
SPECIALS = {"ice": range(6, 11), "glass": [11], "tornado": [17], "row": [18], "rainbow": [19], "bomb": [20],
            "black": [21], "rock": [22], "blocker": [23, 24], "immortal": [26], "paint": [27]}
# What no plain shot removes: it has to be dropped.
LASTING = {*PARTS, HATCHLING, *(code for name in ("tornado", "black", "blocker", "immortal") for code in SPECIALS[name])}
WINDOW_ROWS, GRID_ROWS, PLUMES = 9, 60, 6
MAP_WIDTH, MAP_HEIGHT, MAP_TOP_BAR, BUTTON = 576, 5320, 76, 56


def on_board(row, column):
    return row >= 0 and 0 <= column < levels.COLUMNS - row % 2


def neighbours(row, column):
    left = column - 1 + row % 2
    around = [(row, column - 1), (row, column + 1), *itertools.product((row - 1, row + 1), (left, left + 1))]
    return [cell for cell in around if on_board(*cell)]


def flood(starts, passable):
    found, waiting = set(), list(starts)
    while waiting:
        cell = waiting.pop()
        if cell not in found and passable(cell):
            found.add(cell)
            waiting += neighbours(*cell)
    return found


def hanging(balls):
    return {cell: balls[cell] for cell in flood([cell for cell in balls if cell[0] == 0], balls.__contains__)}


def worn_down(balls):
    """What is left once plain shots have taken all that they can get at, from below and within the window."""
    while balls:
        end = max(row for row, _ in balls) + 1
        reached = flood([(end, 0)], lambda cell: end - WINDOW_ROWS <= cell[0] <= end and balls.get(cell) not in LASTING)
        if not reached & balls.keys():
            break
        balls = hanging({cell: code for cell, code in balls.items() if cell not in reached})
    return balls


def colours(codes):
    return [(code - 1) % 5 for code in codes if code in COLOURED]


def specials(level):
    return {name for name, codes in SPECIALS.items() if set(codes) & set(level.balls.values())}


def outline(level):
    """The filled cells, the same for a layout, its mirror image and any recolouring of either."""
    mirrored = [(row, levels.COLUMNS - 1 - row % 2 - column) for row, column in level.balls]
    return min(tuple(sorted(level.balls)), tuple(sorted(mirrored)))


class LevelTest(unittest.TestCase):
    folder = None

    @classmethod
    def setUpClass(cls):
        cls.world = {number: levels.read(number, cls.folder / "level") for number in levels.WORLD}

    def assert_every_level(self, rule, *missions):
        chosen = [level for level in self.world.values() if not missions or level.mission in missions]
        self.assertEqual([level.number for level in chosen if not rule(level)], [])

    def table(self, name):
        return plistlib.loads((self.folder / name).read_bytes())

    def test_layouts_fit_the_grid(self):
        self.assert_every_level(lambda level: all(len(row) == levels.COLUMNS for row in level.rows))
        self.assert_every_level(lambda level: all(on_board(*cell) and code <= 27 for cell, code in level.balls.items()))
        # Missed shots need room to pile up below the layout.
        self.assert_every_level(lambda level: len(level.rows) <= GRID_ROWS - WINDOW_ROWS)

    def test_the_first_window_ends_with_the_last_ball(self):
        self.assert_every_level(lambda level: level.settings["number_rows"] == level.settings["pos_appear_end"]
                                == max(level.balls)[0] + 1)

    def test_every_ball_hangs_from_the_top_row(self):
        self.assert_every_level(lambda level: hanging(level.balls) == level.balls)

    def test_every_level_has_what_its_mission_reads(self):
        self.assert_every_level(lambda level: level.title and level.idea and level.settings["maxscore"] > 0)
        self.assert_every_level(lambda level: level.settings.get("timer", 0) > 10, "timer")
        self.assert_every_level(lambda level: level.settings.get("numberballshoot", 0) > 1,
                                "top", "dragon", "score", "rescue")

    def test_captives_match_the_mission(self):
        def captives(level):
            return sorted(code for code in level.balls.values() if code in (*PARTS, HATCHLING))

        self.assert_every_level(lambda level: captives(level) == list(PARTS), "dragon")
        self.assert_every_level(lambda level: set(captives(level)) == {HATCHLING}
                                and 0 < level.settings["number_animal"] <= len(captives(level)), "rescue")
        self.assert_every_level(lambda level: not captives(level), "top", "score", "timer")

    def test_no_mission_is_fulfilled_at_the_start(self):
        self.assert_every_level(lambda level: level.rows[0].count(0) < PLUMES)

    def test_plain_shots_can_clear_every_level(self):
        # This also keeps captives, and all else that must be dropped, out of the top row.
        self.assert_every_level(lambda level: not worn_down(level.balls))

    def test_no_two_levels_are_alike(self):
        for trait in (outline, lambda level: level.title, lambda level: level.idea):
            seen = Counter(map(trait, self.world.values()))
            self.assert_every_level(lambda level: seen[trait(level)] == 1)

    def test_levels_grow(self):
        def size(level):
            return len(level.rows), len(set(colours(level.balls.values())))

        self.assertEqual(size(self.world[1]), (8, 3))
        self.assertGreaterEqual(size(self.world[100])[0], 40)
        self.assertEqual(size(self.world[100])[1], 5)
        rows = [sum(len(self.world[first + i].rows) for i in range(20)) for first in levels.WORLD[::20]]
        self.assertEqual(rows, sorted(rows))

    def test_missions_take_turns(self):
        missions = [level.mission for level in self.world.values()]
        self.assertLessEqual(max(len(list(run)) for _, run in itertools.groupby(missions)), 2)
        for start in range(0, len(missions), 10):
            self.assertEqual(set(missions[start:start + 10]), set(levels.MISSIONS[1:]), f"from level {start + 1}")

    def test_each_special_comes_alone_on_a_small_level_and_later_in_company(self):
        for name in SPECIALS:
            with self.subTest(name):
                first, *later = [level for level in self.world.values() if name in specials(level)]
                self.assertEqual(specials(first), {name})
                self.assertLessEqual(len(first.rows), 12)
                self.assertLessEqual(len(set(colours(first.balls.values()))), 4)
                self.assertTrue(any(len(specials(level)) > 1 for level in later))

    def test_early_levels_fit_their_tutorials(self):
        for number, mission in {1: "top", 2: "top", 4: "rescue", 6: "dragon", 9: "timer"}.items():
            self.assertEqual(self.world[number].mission, mission)
        for number, mission in {4: "rescue", 6: "dragon", 9: "timer"}.items():
            self.assertNotIn(mission, [self.world[earlier].mission for earlier in range(1, number)])
        for number, name in {7: "rock", 10: "bomb", 11: "rainbow", 12: "row"}.items():
            self.assertIn(name, specials(self.world[number]))

    def test_level_one_outlasts_its_first_shot(self):
        top, first = self.world[1].rows[0], self.world[1]
        self.assertFalse(specials(first))
        self.assertLess(top.count(0) + max(Counter(colours(top)).values()), PLUMES)

    def test_map_buttons_show_the_mission_and_can_be_touched(self):
        entries = self.table("positemlevel.plist")["array_position_level"]
        self.assertEqual([int(entry["mission"]) for entry in entries],
                         [level.settings["mission"] for level in self.world.values()])
        places = [(float(entry["level_posX"]), float(entry["level_posY"])) for entry in entries]
        # A window of any height scrolls to both ends of the map, where only the top bar hides some of it.
        for x, y in places:
            self.assertTrue(BUTTON / 2 <= x <= MAP_WIDTH - BUTTON / 2, (x, y))
            self.assertTrue(BUTTON / 2 <= y <= MAP_HEIGHT - MAP_TOP_BAR - BUTTON / 2, (x, y))
        self.assertEqual([(a, b) for a, b in itertools.combinations(places, 2)
                          if abs(a[0] - b[0]) < BUTTON and abs(a[1] - b[1]) < BUTTON], [])

    def test_the_endless_start_leaves_room_for_its_refills(self):
        settings = levels.read(0, self.folder / "level").settings
        self.assertEqual(settings["mission"], 0)
        self.assertEqual(settings["number_rows"], settings["pos_appear_end"])
        # At 20 rows the field is refilled; below it there must be rows for the shots that stick.
        self.assertTrue(20 < settings["number_rows"] <= 50)

    def test_the_endless_table_draws_something_every_time(self):
        table = self.table("data_endless.plist")

        def values(prefix, suffix):
            return [int(value) for key, value in table.items() if key.startswith(prefix) and key.endswith(suffix)]

        self.assertEqual(sum(values("BallX_", "_Percent_Appear")), 100)
        self.assertEqual(sum(values("ToolCollection_", "_Percent")), 100)
        self.assertLess(*(int(table[f"BallObject_NumberObejctsOnMap{end}"]) for end in ("From", "To")))
        bands = [table[f"Landmard{number}"].split(",") for number in range(1, 5)]
        scores = [int(band[0]) for band in bands]
        self.assertEqual(scores, sorted(set(scores) - {0}))
        for _, least, most, *weights in bands:
            self.assertLess(int(least), int(most))
            self.assertLessEqual(set(weights[::2]),
                                 {"kBall_MakeSameColor", "kBall_ChangeColor", "kBall_Bomb", "kBall_ExploreRow"})
            self.assertEqual(sum(map(int, weights[1::2])), 100)

    def test_retuning_changes_only_what_it_is_given(self):
        with tempfile.TemporaryDirectory() as name:
            folder = Path(name)
            shutil.copy(levels.level_path(1, self.folder / "level"), folder)
            expected = levels.read(1, folder)
            expected.settings["maxscore"] = 123
            levels.retune(1, {"maxscore": 123}, folder)
            with self.assertRaises(ValueError):
                levels.retune(1, {"maxscore": 456, "timer": 60}, folder)
            self.assertEqual(levels.read(1, folder), expected)

    def test_the_curve_draws_the_bots_summary_to_scale(self):
        header = "level,mission,runs,wins,three_stars,median_score,median_shots_left\n"

        def top_bars(wins):
            with tempfile.TemporaryDirectory() as name:
                summary = Path(name) / "levels.csv"
                summary.write_text(header + f"1,1,4,{wins},0,2000,3\n")
                picture = levels.curve(levels.read_measures(summary))
            colour = tuple(int(levels.MISSION_COLOURS["top"][i:i + 2], 16) for i in (1, 3, 5))
            return sum(count for count, found in picture.getcolors(1 << 20) if found == colour)

        legend = top_bars(0)
        self.assertGreater(top_bars(2) - legend, 0)
        self.assertAlmostEqual((top_bars(4) - legend) / (top_bars(2) - legend), 2, delta=0.1)


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    LevelTest.folder = Path(sys.argv.pop(1))
    unittest.main()
