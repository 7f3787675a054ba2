"""The calls of the fox, the bat and the hatchlings. The fox's follow the lilt of the words they stand for."""
from soundkit.master import effect
from soundkit.synth import BELL, flutter, mix, noise, reverb, run, swell, tone
from soundkit.voice import call, vowel

FOX_LEVEL = -14


@effect(FOX_LEVEL)
def sound_mc_yeah():
    return call(("ieaaa", [470, 760, 800, 700, 560], 0.38))


@effect(FOX_LEVEL)
def sound_mc_ohyeah():
    return call(("oou", [480, 450, 410], 0.2), 0.03, ("iieaa", [450, 640, 860, 880, 740], 0.42))


@effect(FOX_LEVEL - 3)
def sound_mc_ohoh():
    return call(("ao", [540, 570], 0.14), 0.09, ("oouu", [450, 420, 380, 330], 0.34))


@effect(FOX_LEVEL)
def sound_mc_comeon():
    """Under a second, as it is called on two ticks of the clock in a row."""
    return call(("kaam", [520, 560, 500], 0.15), ("maoom", [560, 740, 700, 520], 0.36))


@effect(FOX_LEVEL)
def sound_mc_readygo():
    return call(("ree", [420, 520, 530], 0.2), ("dii", [520, 560, 640], 0.24), 0.3,
                ("goooou", [600, 800, 810, 790, 640], 0.48))


@effect(FOX_LEVEL)
def sound_mc_goodshot():
    return call(("guud", [480, 580, 560], 0.15), 0.02, ("caaot", [720, 740, 540], 0.26))


@effect(FOX_LEVEL)
def sound_mc_perfect():
    """With a purr on the first syllable."""
    first = flutter(call(("perrr", [600, 800, 840], 0.3)), [26], 0.55)
    return mix((0, 1.2, first), (0.33, 1, call(("feek", [680, 620, 520], 0.2))))


@effect(FOX_LEVEL)
def sound_mc_excellence():
    return call(("eek", [700, 880], 0.15), ("se", [760, 700], 0.11), ("leeemt", [660, 800, 990, 1050, 900], 0.42))


@effect(FOX_LEVEL)
def sound_mc_powershot():
    """Begins in a growl."""
    return mix((0, 1.3, vowel("maaau", [290, 400, 500, 520], 0.3, growl=0.7)),
               (0.28, 1, call(("uer", [480, 440], 0.12), ("caaoot", [640, 780, 760, 500], 0.36))))


@effect(FOX_LEVEL)
def sound_mc_doublescore():
    return call(("daa", [500, 530], 0.12), 0.03, ("pul", [590, 600], 0.12), ("skooor", [660, 790, 800, 880], 0.4))


@effect(level=-18)
def sound_bird_newball():
    """Wingbeats and the squeaks of the bat."""
    wings = swell(flutter(noise([500, 900, 600], 0.8, seed=41), [9, 11], 1.0), 0.3)
    squeaks = ((0.1 + 0.13 * index, 0.5, swell(tone([pitch, pitch * 1.45, pitch * 1.1], 0.08, (1, 0.2)), 0.3))
               for index, pitch in enumerate((1700, 1850, 2100)))
    return reverb(mix((0, 0.7, wings), *squeaks), 0.5)


@effect(level=-16)
def sound_dragon_specialball():
    """A hatchling tries to roar."""
    return reverb(mix((0, 1, vowel("mraau", [620, 900, 1150, 1000, 760], 0.42, size=1.7, growl=0.6)),
                      (0.45, 0.6, vowel("ui", [900, 1400], 0.11, size=1.7)),
                      (0.4, 0.25, run(BELL, "A6 D7 G7", 0.07, 0.35))), 0.6)
