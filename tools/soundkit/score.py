"""The notation that the music is written in. Time is counted in eighth notes.

A Score is a band of Players and a list of Sections. A Section has a chord chart
("C | Am F": a bar's chords share it equally) and gives each player a Tune, a Figure or a Beat.
"""
import re
from dataclasses import dataclass
from typing import NamedTuple

NATURALS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORDS = {"": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
          "maj7": (0, 4, 7, 11), "sus": (0, 5, 7), "dim": (0, 3, 6)}

# General MIDI programs and drum keys.
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "accordion": 21, "nylon guitar": 24, "steel guitar": 25, "upright bass": 32, "finger bass": 33,
    "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "slow strings": 49, "choir": 52,
    "trumpet": 56, "trombone": 57, "muted trumpet": 59, "horn": 60, "brass": 61, "oboe": 68,
    "bassoon": 70, "clarinet": 71, "flute": 73, "pan flute": 75, "ocarina": 79, "kalimba": 108,
    "steel drum": 114, "drums": 0,
}
DRUMS = {"kick": 36, "rim": 37, "snare": 38, "clap": 39, "floor_tom": 41, "hat": 42, "low_tom": 45,
         "high_tom": 48, "crash": 49, "tambourine": 54, "bongo": 60, "conga": 63, "low_conga": 64,
         "shaker": 70, "block": 76, "low_block": 77, "triangle": 81}
STROKES = {"X": 108, "x": 86, "o": 62}


class Note(NamedTuple):
    start: float
    length: float
    key: int
    velocity: int


def _match(pattern, text, what):
    found = re.fullmatch(pattern, text)
    if not found:
        raise ValueError(f"'{text}' is no {what}")
    return found.groups()


def key_of(name):
    """The MIDI key of a name such as "F#4"."""
    letter, accidental, octave = _match(r"([A-G])([#b]?)(\d)", name, "note")
    return NATURALS[letter] + ACCIDENTALS[accidental] + 12 * (int(octave) + 1)


def _chord(name):
    letter, accidental, kind = _match(rf"([A-G])([#b]?)({'|'.join(CHORDS)})", name, "chord")
    return NATURALS[letter] + ACCIDENTALS[accidental], CHORDS[kind]


@dataclass
class Tune:
    """A melody such as "C5:2 D5 r | ...": a note or rest (r) lasts an eighth unless it says otherwise."""
    text: str
    octave: int = 0

    def notes(self, chart, bar_length):
        bars = self.text.split("|")
        if len(bars) != len(chart):
            raise ValueError(f"{len(bars)} bars of tune over {len(chart)} of chords: {bars[0].strip()}")
        for index, bar in enumerate(bars):
            # A phrase swells towards its middle.
            swell = 10 * min(index, len(bars) - 1 - index) // len(bars)
            at = 0
            for word in bar.split():
                name, _, written = word.partition(":")
                length = float(written or 1)
                if name != "r":
                    velocity = 84 + swell + (8 if at == 0 else 0)
                    yield Note(index * bar_length + at, length, key_of(name) + 12 * self.octave, velocity)
                at += length
            if at != bar_length:
                raise ValueError(f"the bar '{bar.strip()}' lasts {at:g} eighths, not {bar_length}")


@dataclass
class Figure:
    """One bar of accompaniment that follows the chords, in the octave from `lowest` up.

    1, 3, 5 and 8 are the chord's root, third, fifth and octave, T its tenth and x all of it;
    "-" holds and "." rests.
    """
    pattern: str
    lowest: str

    def _keys(self, symbol, chord):
        root, intervals = chord
        lowest = key_of(self.lowest)
        if symbol == "x":  # Folding into one octave keeps the voices close from chord to chord.
            return [lowest + (root + interval - lowest) % 12 for interval in intervals]
        degrees = {"1": 0, "3": intervals[1], "5": intervals[2], "8": 12, "T": 12 + intervals[1]}
        return [lowest + (root - lowest) % 12 + degrees[symbol]]

    def notes(self, chart, bar_length):
        step = bar_length / len(self.pattern)
        for index, chords in enumerate(chart):
            for event in re.finditer(r"[^.-]-*", self.pattern):
                chord = chords[event.start() * len(chords) // len(self.pattern)]
                for key in self._keys(event[0][0], chord):
                    yield Note(index * bar_length + event.start() * step, len(event[0]) * step, key,
                               78 if event.start() else 88)


class Beat:
    """One bar for each drum, in STROKES and rests. `first` and `last` change those bars of a section."""

    def __init__(self, first=(), last=(), **drums):
        self.drums, self.first, self.last = drums, dict(first), dict(last)

    def notes(self, chart, bar_length):
        changes = {len(chart) - 1: self.last, 0: self.first}
        for index in range(len(chart)):
            for drum, pattern in (self.drums | changes.get(index, {})).items():
                step = bar_length / len(pattern)
                for stroke in re.finditer(r"[^.]", pattern):
                    yield Note(index * bar_length + stroke.start() * step, step, DRUMS[drum],
                               STROKES[stroke[0]])


@dataclass
class Player:
    instrument: str
    level: float  # Loudness while playing, in LU against the other players.
    pan: float = 0.0  # -1 is left, 1 is right.
    reverb: float = 0.3
    legato: float = 0.94  # The share of its written length that a note is held.


class Section:
    def __init__(self, chords, **lines):
        self.chart = [[_chord(name) for name in bar.split()] for bar in chords.split("|")]
        self.lines = lines


@dataclass
class Score:
    tempo: float  # Quarter notes a minute.
    band: dict
    sections: list
    bar_length: int = 8
    swing: float = 0.0  # How late an off-beat comes, in eighths.

    def seconds(self, eighths):
        lateness = self.swing * (1 - abs(eighths % 2 - 1))
        return (eighths + lateness) * 30 / self.tempo

    def duration(self):
        return self.seconds(self.bar_length * sum(len(section.chart) for section in self.sections))

    def parts(self):
        """Each player's notes, timed in seconds."""
        parts = {name: [] for name in self.band}
        offset = 0
        for section in self.sections:
            for name, line in section.lines.items():
                for note in line.notes(section.chart, self.bar_length):
                    start = self.seconds(offset + note.start)
                    length = self.seconds(offset + note.start + note.length) - start
                    parts[name].append(note._replace(start=start, length=length * self.band[name].legato))
            offset += len(section.chart) * self.bar_length
        return parts
