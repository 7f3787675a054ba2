"""Runs a source and writes its audio files.

A source under music/ defines SCORE and gives the file its name. In a source under effects/,
each function marked with master.effect gives one file its name.
"""
import runpy
import subprocess
import tempfile
import wave

import numpy as np

from . import RATE, band, master


def _write_wav(path, audio):
    if not np.isfinite(audio).all():
        raise ValueError("some samples are not numbers")
    with wave.open(str(path), "wb") as file:
        file.setparams((audio.ndim, 2, RATE, len(audio), "NONE", ""))
        file.writeframes(np.round(audio * 32767).astype("<i2").tobytes())


def _write_mp3(path, audio):
    # Given real files, lame notes its padding in the first frame, and decoders loop without a gap.
    with tempfile.NamedTemporaryFile(suffix=".wav") as plain:
        _write_wav(plain.name, audio)
        subprocess.run(["lame", "--quiet", "--noreplaygain", "-V2", plain.name, path], check=True)


def render_source(source, folder):
    names = runpy.run_path(str(source))
    if source.parent.name == "music":
        score = names["SCORE"]
        _write_mp3(folder / f"{source.stem}.mp3", master.music(band.perform(score), score.duration()))
    for name, recipe in names.items():
        if getattr(recipe, "is_effect", False):
            try:
                _write_wav(folder / f"{name}.wav", recipe())
            except Exception as error:
                raise ValueError(f"{name}: {error}") from error
