"""Writes a standard MIDI file of one track, whose ticks are milliseconds."""
import struct

DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
ALL_SOUND_OFF = 120
TICKS_PER_QUARTER = 500  # A file that sets no tempo plays a quarter in 500 ms.
END_OF_TRACK = b"\x00\xff\x2f\x00"


def _variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


def encode(events):
    """`events` are pairs of a time in seconds and the bytes of a message."""
    track, now = bytearray(), 0
    for seconds, message in sorted(events, key=lambda event: event[0]):
        tick = round(seconds * 1000)
        track += _variable_length(tick - now) + bytes(message)
        now = tick
    track += END_OF_TRACK
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_PER_QUARTER, b"MTrk", len(track)) + track
