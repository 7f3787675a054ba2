"""Plays a score on sampled instruments and mixes it."""
import math
import random
import subprocess
import tempfile
from pathlib import Path

import numpy as np

from . import RATE, SOUND_BANK, meter, midi, synth
from .score import INSTRUMENTS

RING_SECONDS = 3  # Left after the last bar for the instruments to die away.
HALL_SECONDS = 1.7
TIMING_SPREAD = 0.006
VELOCITY_SPREAD = 5


def _take(player, notes, start, end):
    """The MIDI events of one player, a little uneven as a person would play them."""
    channel = midi.DRUM_CHANNEL if player.instrument == "drums" else 0
    chance = random.Random(player.instrument)
    yield start, (midi.PROGRAM | channel, INSTRUMENTS[player.instrument])
    for note in notes:
        velocity = note.velocity + chance.randint(-VELOCITY_SPREAD, VELOCITY_SPREAD)
        yield start + note.start + chance.random() * TIMING_SPREAD, (midi.NOTE_ON | channel, note.key, velocity)
        yield start + note.start + note.length, (midi.NOTE_OFF | channel, note.key, 0)
    yield end, (midi.CONTROL | channel, midi.ALL_SOUND_OFF, 0)


def _record(score):
    """A dry stereo take of each player. They play one after another, so the bank loads only once."""
    heard = math.ceil(score.duration()) + RING_SECONDS
    slot = heard + 1
    events = []
    for index, (name, notes) in enumerate(score.parts().items()):
        events += _take(score.band[name], notes, index * slot, index * slot + heard)
    with tempfile.TemporaryDirectory() as scratch:
        song, raw = Path(scratch) / "takes.mid", Path(scratch) / "takes.raw"
        song.write_bytes(midi.encode(events))
        # The empty command file keeps the user's own settings out.
        subprocess.run(["fluidsynth", "-niq", "-f", "/dev/null", "-R0", "-C0", "-g1", f"-r{RATE}",
                        "-o", "synth.dynamic-sample-loading=1", "-o", "synth.lock-memory=0",
                        "-Traw", "-Ofloat", "-F", raw, SOUND_BANK, song], check=True)
        tape = np.fromfile(raw, np.float32).reshape(-1, 2)
    return [synth.fade(tape[index * slot * RATE:][:heard * RATE], 0, 1) for index in range(len(score.band))]


def perform(score):
    """The stereo mix, which rings on after the score's last bar."""
    dry = send = 0
    for player, take in zip(score.band.values(), _record(score)):
        take = take * np.sqrt([1 - player.pan, 1 + player.pan])
        take *= meter.gain(player.level - meter.loudness(take))
        dry = dry + take
        send = send + take.mean(axis=1) * player.reverb
    hall = np.stack([synth.reverberation(send, HALL_SECONDS, seed) for seed in (1, 2)], axis=1)
    hall[:len(dry)] += dry
    return hall
