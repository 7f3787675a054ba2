"""Tracks for movements that loop without a jump."""
from art.kit import wave

_KEYS_PER_BEAT = 12


def pulse(period, low, high):
    """Keys for one breath of a loop."""
    return [(0, low), (period / 2, high, "inout"), (period, low, "inout")]


def swing(duration, middle, reach, beats=1, phase=0):
    """A sine about `middle`, `beats` times in the loop."""
    count = _KEYS_PER_BEAT * beats
    return [(duration * i / count, middle + reach * wave(i / _KEYS_PER_BEAT, phase))
            for i in range(count + 1)]


def repeating(duration, value, beats=1, phase=0):
    """`value(age)` as the age runs from 0 to 1, `beats` times in the loop; `phase` is the age at the start."""
    ages = [i / _KEYS_PER_BEAT for i in range(_KEYS_PER_BEAT + 1)]
    keys = [((beat + age - phase) * duration / beats, value(age)) for beat in range(beats + 1) for age in ages]
    return [(0, value(phase)), *(key for key in keys if 0 < key[0] < duration), (duration, value(phase or 1))]


def in_and_out(age):
    """The opacity of something that must not be seen starting again."""
    return min(1, 5 * age, 4 * (1 - age))
