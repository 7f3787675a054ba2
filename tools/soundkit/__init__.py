"""Notation, synthesis, mastering and metering for the game's music and effects.

Audio is a numpy array of floats at RATE: (samples,) for mono, (samples, 2) for stereo.
"""
RATE = 44100
SOUND_BANK = "/usr/share/sounds/sf3/MuseScore_General_Lite.sf3"
