"""Brings music and effects to their final level, with clean edges."""
import functools

import numpy as np
from scipy import ndimage

from . import meter, synth

MUSIC_LOUDNESS = -18.0
MUSIC_CEILING = -3.0  # Leaves room for the encoder's overshoot.
EFFECT_CEILING = -2.0
RUMBLE_CUTOFF = 35
TAIL_FLOOR = -54.0
# A loop also starts from silence, so it must cross zero at the seam. The downbeat hides so short a dip.
SEAM_SECONDS = 0.003


def _limit(audio, ceiling):
    needed = np.minimum(1, meter.gain(ceiling) / (np.abs(audio).max(axis=1) + 1e-9))
    reach = synth.samples(0.02) | 1
    held = ndimage.minimum_filter1d(needed, reach, mode="wrap")
    return audio * ndimage.uniform_filter1d(held, reach, mode="wrap")[:, None]


def _loop(audio, seconds):
    return synth.fade(synth.fold(audio, seconds), SEAM_SECONDS, SEAM_SECONDS)


def _trim(audio):
    audible = np.flatnonzero(np.abs(audio) > np.abs(audio).max() * meter.gain(TAIL_FLOOR))
    return synth.fade(audio[:audible[-1]], 0.001, 0.01)


def music(audio, seconds):
    loop = _loop(synth.filtered(audio, "highpass", RUMBLE_CUTOFF), seconds)
    return _limit(loop * meter.gain(MUSIC_LOUDNESS - meter.loudness(loop)), MUSIC_CEILING)


def effect(level, loop=None):
    """Marks a recipe. `level` is its burst loudness in LUFS; `loop` is its period, if it repeats."""

    def decorate(recipe):
        @functools.wraps(recipe)
        def mastered():
            audio = recipe()
            if audio.ndim > 1:
                audio = audio.mean(axis=1)
            audio = synth.filtered(audio, "highpass", RUMBLE_CUTOFF)
            audio = _loop(audio, loop) if loop else _trim(audio)
            return audio * meter.gain(min(level - meter.burst_loudness(audio),
                                          EFFECT_CEILING - meter.true_peak(audio)))

        mastered.is_effect = True
        return mastered

    return decorate
