"""Oscillators, envelopes and the small instruments that effects are made of. Times are in seconds.

A pitch is a frequency or a note's name; a list of pitches is a glide through them.
"""
import numpy as np
from scipy import signal

from . import RATE
from .score import key_of

# The modes of struck things: frequency ratio, strength, share of the ringing time.
WOOD = ((1, 1, 1), (3.93, 0.3, 0.35), (9.2, 0.06, 0.15))
BELL = ((1, 1, 1), (2, 0.3, 0.7), (3.01, 0.12, 0.45), (4.2, 0.08, 0.25))
GLASS = ((1, 1, 1), (2.32, 0.45, 0.6), (4.25, 0.2, 0.35))
STONE = ((1, 1, 1), (1.47, 0.8, 0.8), (2.09, 0.6, 0.6), (3.4, 0.35, 0.4))
HIGHEST_MODE = 14000


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def hertz(pitch):
    return 440 * 2 ** ((key_of(pitch) - 69) / 12) if isinstance(pitch, str) else pitch


def curve(points, count):
    """`count` samples of a line through evenly spaced points."""
    return np.interp(np.linspace(0, len(points) - 1, count), range(len(points)), points)


def glide(pitches, seconds):
    return np.exp(curve(np.log([hertz(pitch) for pitch in pitches]), samples(seconds)))


def phase_of(frequencies):
    return 2 * np.pi * np.cumsum(frequencies) / RATE


def fade(audio, rise, fall):
    window = np.ones(len(audio), audio.dtype)
    for edge, seconds in ((window, rise), (window[::-1], fall)):
        count = min(samples(seconds), len(audio))
        edge[:count] *= np.sin(np.linspace(0, np.pi / 2, count)) ** 2
    return (audio.T * window).T


def strike(audio, attack=0.002):
    """A quick attack and a decay to silence."""
    return fade(audio * np.exp(np.linspace(0, -5, len(audio))), attack, 0.2 * len(audio) / RATE)


def swell(audio, crest=0.5):
    """A smooth rise to `crest`, a share of the length, and a fall to silence."""
    seconds = len(audio) / RATE
    return fade(audio, seconds * crest, seconds * (1 - crest))


def flutter(audio, rates, depth=0.5):
    return audio * (1 - depth * np.sin(phase_of(curve(rates, len(audio))) / 2) ** 2)


def filtered(audio, kind, cutoff):
    return signal.sosfilt(signal.butter(2, cutoff, kind, fs=RATE, output="sos"), audio, axis=0)


def tone(pitches, seconds, harmonics=(1,)):
    phase = phase_of(glide(pitches, seconds))
    return sum(strength * np.sin(number * phase) for number, strength in enumerate(harmonics, 1))


def noise(centres, seconds, octaves=0.7, seed=0):
    """A band of noise whose centre glides, about as loud as a tone."""
    white = np.random.RandomState(seed).standard_normal(samples(seconds) + 512)
    bins, _, frames = signal.stft(white, RATE, nperseg=512)
    distance = np.log2(bins[:, None] + 1) - curve(np.log2(centres), frames.shape[1])
    shape = np.exp(-0.5 * (distance / octaves) ** 2)
    _, band = signal.istft(frames * shape / np.linalg.norm(shape, axis=0), RATE)
    return band[:samples(seconds)] * 0.5 / band.std()


def mix(*layers):
    """Layers are (start, gain, audio)."""
    total = np.zeros(max(samples(start) + len(audio) for start, _, audio in layers))
    for start, gain, audio in layers:
        total[samples(start):][:len(audio)] += gain * audio
    return total


def ring(material, pitch, seconds):
    base = hertz(pitch)
    return mix(*((0, strength, strike(tone([base * ratio], seconds * share), 0.001))
                 for ratio, strength, share in material if base * ratio < HIGHEST_MODE))


def run(material, notes, step, seconds):
    """The named notes, struck one after another."""
    return mix(*((index * step, 1, ring(material, note, seconds)) for index, note in enumerate(notes.split())))


def bubble(pitches, seconds):
    return strike(tone(pitches, seconds, (1, 0.18, 0.05)), 0.003)


def scatter(material, pitch_range, count, spread, seconds, seed=0):
    """Random strikes that thin out and fade: sparks, shards, rubble."""
    chance = np.random.RandomState(seed)
    moments = np.sort(chance.rand(count)) ** 1.5
    return mix(*((moment * spread, (1 - 0.8 * moment) * chance.uniform(0.4, 1),
                  ring(material, chance.uniform(*pitch_range), seconds)) for moment in moments))


def boom(pitch, seconds, seed=0):
    """A blast, saturated so that small speakers have overtones to play."""
    body = strike(tone([pitch * 2.4, pitch, pitch * 0.7, pitch * 0.6, pitch * 0.5], seconds * 0.7))
    air = strike(noise([pitch * 16, pitch * 5, pitch * 3, pitch * 2], seconds, 1.1, seed))
    return np.tanh(mix((0, 1.2, body), (0, 1.1, air)))


def reverberation(audio, seconds, seed=0):
    """The wet signal alone, of a room whose highs die first."""
    room = noise([2400, 1100, 600], seconds, 1.8, seed) * np.exp(-6.9 * clock(seconds) / seconds)
    room = np.pad(fade(filtered(room, "highpass", 180), 0.01, 0.1), (samples(0.018), 0))
    return signal.oaconvolve(audio, room / np.linalg.norm(room)) * 0.6


def reverb(audio, seconds=0.8, wet=0.2):
    return mix((0, 1, audio), (0, wet, reverberation(audio, seconds)))


def fold(audio, seconds):
    """Makes a loop: whatever rings on past its end sounds over its start."""
    loop = np.zeros((samples(seconds),) + audio.shape[1:])
    for start in range(0, len(audio), len(loop)):
        lap = audio[start:start + len(loop)]
        loop[:len(lap)] += lap
    return loop
