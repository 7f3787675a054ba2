"""Loudness and true peak after ITU-R BS.1770."""
import numpy as np
from scipy import signal

from . import RATE

# The head's shelf and the low cut of the K curve, at 44.1 kHz.
K_WEIGHTING = np.array([
    [1.53084123, -2.65097999, 1.16907908, 1.0, -1.66365511, 0.71259543],
    [1.0, -2.0, 1.0, 1.0, -1.98916967, 0.98919904],
])
ABSOLUTE_GATE = -70.0
RELATIVE_GATE = -10.0
OVERSAMPLING = 4


def gain(decibels):
    return 10 ** (decibels / 20)


def _lufs(power):
    return -0.691 + 10 * np.log10(power + 1e-20)


def _block_powers(audio, seconds):
    weighted = signal.sosfilt(K_WEIGHTING, audio.reshape(len(audio), -1).T + 1e-12)
    size = int(seconds * RATE)
    power = np.pad((weighted ** 2).sum(axis=0), (1, max(0, size - len(audio))))
    energy = np.cumsum(power)
    return (energy[size:] - energy[:-size])[::size // 4] / size


def loudness(audio):
    """Gated loudness of the whole, in LUFS."""
    powers = _block_powers(audio, 0.4)
    powers = powers[_lufs(powers) > ABSOLUTE_GATE]
    if not powers.size:
        raise ValueError("the audio is silent")
    return _lufs(powers[_lufs(powers) > _lufs(powers.mean()) + RELATIVE_GATE].mean())


def burst_loudness(audio):
    """The loudest tenth of a second, in LUFS: most effects are shorter than one gating block."""
    return _lufs(_block_powers(audio, 0.1).max())


def true_peak(audio):
    """In dBTP."""
    return 20 * np.log10(np.abs(signal.resample_poly(audio, OVERSAMPLING, 1)).max())
