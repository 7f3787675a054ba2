"""A formant synthesiser for the calls of small creatures."""
import numpy as np
from scipy import ndimage

from . import synth

# The first three resonances of an adult's mouth; `size` scales them to the creature's.
FORMANTS = {"a": (780, 1250, 2700), "e": (520, 1900, 2600), "i": (300, 2300, 3000),
            "o": (480, 850, 2600), "u": (320, 780, 2400), "r": (430, 1250, 1700),
            "l": (360, 1100, 2800), "m": (260, 1000, 2300)}
# How far each shape opens the mouth, and so how loud it is.
OPENNESS = {"a": 1, "e": 0.95, "i": 0.7, "o": 0.95, "u": 0.7, "r": 0.6, "l": 0.55, "m": 0.35}
BANDWIDTHS = (170, 220, 300)
STRENGTHS = (1, 0.9, 0.45)
# Consonants are puffs of noise: centre, length, gain.
CONSONANTS = {"p": (900, 0.02, 0.35), "t": (4200, 0.025, 0.2), "k": (2300, 0.03, 0.3),
              "d": (3000, 0.012, 0.2), "g": (1700, 0.014, 0.25), "h": (1800, 0.06, 0.16),
              "s": (6800, 0.08, 0.14), "c": (3600, 0.09, 0.2), "f": (4800, 0.06, 0.09)}
HARMONICS = 18
FOX = 1.3


def _smooth(track):
    return ndimage.uniform_filter1d(track, synth.samples(0.03), mode="nearest")


def _pitch_track(pitches, seconds):
    time = synth.clock(seconds)
    vibrato = 0.022 * np.minimum(1, time / 0.35) ** 2 * np.sin(2 * np.pi * 6.8 * time)
    jitter = 0.006 * synth.curve(np.random.RandomState(len(time)).randn(int(seconds * 70) + 2), len(time))
    return _smooth(synth.glide(pitches, seconds)) * (1 + vibrato + jitter)


def vowel(shapes, pitches, seconds, size=FOX, growl=0.0):
    """A voiced sound that moves through the mouth `shapes` and the `pitches`."""
    pitch = _pitch_track(pitches, seconds)
    phase = synth.phase_of(pitch)
    formants = [size * _smooth(synth.curve(track, len(pitch)))
                for track in zip(*(FORMANTS[shape] for shape in shapes))]
    audio = power = 0
    for number in range(1, HARMONICS + 1):
        response = sum(strength / (1 + ((number * pitch - formant) / (width * size)) ** 2)
                       for formant, width, strength in zip(formants, BANDWIDTHS, STRENGTHS))
        amplitude = (response + 0.25 * (number == 1)) / number ** 0.6
        audio = audio + amplitude * np.sin(number * phase)
        power = power + amplitude ** 2
    # Without this the level would leap whenever a harmonic crosses a formant.
    audio = synth.flutter(audio / np.sqrt(power), [46, 34], growl)
    audio += 0.05 * synth.noise(formants[1][::256], seconds) * (1 + np.sin(phase))
    audio *= _smooth(synth.curve([OPENNESS[shape] for shape in shapes], len(pitch)))
    return synth.fade(audio, 0.014, seconds * 0.35)


def _sounds(spelling, pitches, seconds):
    shapes = spelling.strip("".join(CONSONANTS))
    before, _, after = spelling.partition(shapes)
    return [*map(_consonant, before), vowel(shapes, pitches, seconds), *map(_consonant, after)]


def _consonant(letter):
    centre, seconds, gain = CONSONANTS[letter]
    return gain * synth.swell(synth.noise([centre], seconds, 0.45), 0.3)


def call(*syllables):
    """The fox's voice. A syllable is (spelling, pitches, seconds); a bare number is a pause.

    A spelling is FORMANTS letters with CONSONANTS at either end; "c" is the sound of "sh".
    """
    sounds = []
    for syllable in syllables:
        sounds += _sounds(*syllable) if isinstance(syllable, tuple) else [np.zeros(synth.samples(syllable))]
    return synth.reverb(np.concatenate(sounds), 0.45, 0.14)
