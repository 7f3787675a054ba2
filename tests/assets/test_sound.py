"""Measures the built audio. Usage: test_sound.py ASSETDIR"""
import io
import itertools
import runpy
import subprocess
import sys
import unittest
import wave
from pathlib import Path

import numpy as np
from scipy import signal

ROOT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(ROOT / "tools"))
from soundkit import RATE, meter  # noqa: E402

MUSIC = [f"music_bg_{name}.mp3" for name in ("main", "gameplay1", "gameplay2", "gameplay3")]
EFFECTS = [f"sound_{name}.wav" for name in """
    ball_bomb_explosion ball_collision_ball ball_collision_hole ball_collision_wall ball_drop_in_hole
    ball_drop_in_hole1 ball_explorerow_explosion ball_explosion ball_explosion_rock ball_fall_in_tornado
    ball_ice_break bird_newball board_show btn_changeball btn_choosetool btn_click buy_successful
    clear_thetop double_score dragon_specialball fireworks_explosion_1 fireworks_explosion_2
    fireworks_explosion_3 free_apartdragon_end free_apartdragon_start free_dragon get_star lose mc_comeon
    mc_doublescore mc_excellence mc_goodshot mc_ohoh mc_ohyeah mc_perfect mc_powershot mc_readygo mc_yeah
    score_increase win""".split()]
LOOPS = MUSIC + ["sound_double_score.wav"]


def decode(path):
    content = path.read_bytes()
    if path.suffix == ".mp3":
        content = subprocess.run(["lame", "--quiet", "--decode", path, "-"], check=True, capture_output=True).stdout
    with wave.open(io.BytesIO(content)) as file:
        if (file.getframerate(), file.getsampwidth()) != (RATE, 2):
            raise ValueError(f"{path.name} is not 16-bit audio at {RATE} Hz")
        return np.frombuffer(file.readframes(len(content)), "<i2").reshape(-1, file.getnchannels()) / 32768


def rms(audio):
    return np.sqrt(np.mean(audio ** 2))


def fingerprint(audio):
    """How the first second moves through time and pitch, whatever its level."""
    second = np.pad(audio[:RATE, 0], (0, max(0, RATE - len(audio))))
    picture = np.abs(signal.stft(second, nperseg=1024)[2]).ravel()
    return picture / np.linalg.norm(picture)


class MeterTest(unittest.TestCase):
    def test_reference_signals(self):
        time = np.arange(5 * RATE) / RATE
        sine = np.sin(2 * np.pi * 997 * time)
        self.assertAlmostEqual(meter.loudness(sine), -3.01, delta=0.05)
        self.assertAlmostEqual(meter.loudness(np.concatenate([sine, sine / 100])), -3.01, delta=0.2)
        crests_between_samples = np.sin(2 * np.pi * RATE / 4 * time + np.pi / 4)
        self.assertAlmostEqual(meter.true_peak(crests_between_samples), 0, delta=0.3)


class SoundTest(unittest.TestCase):
    folder = None

    @classmethod
    def setUpClass(cls):
        cls.audio = {name: decode(cls.folder / name) for name in MUSIC + EFFECTS}

    def test_every_file_is_audible_with_headroom_and_no_click(self):
        for name, audio in self.audio.items():
            with self.subTest(name):
                self.assertGreater(meter.burst_loudness(audio), -32)
                self.assertLessEqual(meter.true_peak(audio), -1)
                self.assertLess(np.abs(audio[[0, 1, -2, -1]]).max(), 0.005)

    def test_music_has_the_right_loudness_and_the_exact_length_of_its_score(self):
        for name in MUSIC:
            with self.subTest(name):
                source = (ROOT / "assets/sound/music" / name).with_suffix(".py")
                seconds = runpy.run_path(str(source))["SCORE"].duration()
                self.assertGreaterEqual(seconds, 45)
                self.assertEqual(len(self.audio[name]), round(seconds * RATE))
                self.assertAlmostEqual(meter.loudness(self.audio[name]), -18, delta=2)

    def test_loops_sound_on_through_the_seam(self):
        edge = RATE // 100
        for name in LOOPS:
            with self.subTest(name):
                audio = self.audio[name]
                self.assertGreater(min(rms(audio[:edge]), rms(audio[-edge:])), rms(audio) / 20)

    def test_the_pop_is_short_and_soft(self):
        pop = self.audio["sound_ball_explosion.wav"]
        self.assertLess(len(pop), 0.2 * RATE)
        self.assertLess(meter.true_peak(pop), -14)

    def test_no_two_effects_are_alike(self):
        prints = {name: fingerprint(self.audio[name]) for name in EFFECTS}
        alike = [pair for pair in itertools.combinations(EFFECTS, 2) if prints[pair[0]] @ prints[pair[1]] > 0.9]
        self.assertEqual(alike, [])


if __name__ == "__main__":
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    SoundTest.folder = Path(sys.argv.pop(1)) / "sound"
    unittest.main()
