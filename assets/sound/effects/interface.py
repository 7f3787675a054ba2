"""Buttons, boards and counters."""
from soundkit.master import effect
from soundkit.synth import BELL, GLASS, WOOD, bubble, mix, noise, reverb, ring, run, scatter, swell, tone


@effect(level=-19)
def sound_btn_click():
    return mix((0, 1, ring(WOOD, "E5", 0.07)), (0.03, 0.7, ring(WOOD, "A5", 0.09)))


@effect(level=-19)
def sound_btn_changeball():
    """Two balls pass each other."""
    return mix((0, 0.8, swell(tone([380, 820], 0.11, (1, 0.2)))), (0.09, 0.8, swell(tone([900, 500], 0.11, (1, 0.2)))),
               (0, 0.25, swell(noise([1200, 3000, 1400], 0.2))))


@effect(level=-17)
def sound_btn_choosetool():
    return reverb(mix((0, 0.8, bubble([300, 600], 0.07)), (0.03, 0.7, run(GLASS, "D5 A5 D6", 0.05, 0.3))), 0.5)


@effect(level=-18)
def sound_board_show():
    """A wooden board swings in and settles."""
    return reverb(mix((0, 0.4, swell(noise([450, 1000, 2400], 0.22), 0.7)), (0.17, 1, ring(WOOD, "C4", 0.22)),
                      (0.25, 0.6, ring(WOOD, "G4", 0.22))), 0.4)


@effect(level=-15)
def sound_buy_successful():
    """Coins into a purse."""
    return reverb(mix((0, 0.35, scatter(GLASS, (2600, 4200), 12, 0.3, 0.1, seed=11)),
                      (0.12, 0.8, run(BELL, "A5 C6 F6", 0.08, 0.7)), (0.28, 0.5, ring(BELL, "F5", 0.8))))


@effect(level=-27)
def sound_score_increase():
    return run(BELL, "E6 G6", 0.03, 0.07)
