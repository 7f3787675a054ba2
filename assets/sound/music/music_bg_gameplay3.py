"""Hatchling Chase, for the score, rescue and timed missions: a quick calypso in G."""
from soundkit.score import Beat, Figure, Player, Score, Section, Tune

ASK_CHORDS = "G | C | D | G | Em | Am | A7 | D"
ASK = """B4 D5 G5 B5:2 G5 A5 B5 | G5:2 r E5:2 C5 E5 G5 | F#5 A5 r F#5:2 D5 E5 F#5 | G5:2 B5 D5:3 r:2 |
         B4 E5 G5 B5:2 G5 A5 B5 | C6:2 r A5:2 E5 A5 C6 | C#6 A5 r G5:2 E5 F#5 G5 | A5:2 F#5 D5:3 r:2"""
ANSWER_CHORDS = "G | C | D | B7 | C | G | Am D7 | G"
ANSWER = """B4 D5 G5 B5:2 G5 A5 B5 | G5:2 r E5:2 C5 E5 G5 | F#5 A5 r F#5:2 D5 F#5 A5 | B5:2 F#5 D#5:3 r:2 |
            E5 G5 r C6:2 B5 A5 G5 | D5 G5 r B5:2 A5 G5 D5 | E5 A5 C6 A5 F#5 D5 E5 F#5 | G5:2 r G5 r:4"""
PURSUIT_CHORDS = "Em | C | Am | B7 | Em | C | F | D7"
PURSUIT = """E5:3 B4:3 G4 B4 | C5:3 E5:3 r:2 | E5:3 C5:3 A4 C5 | B4:3 D#5:3 r:2 |
             G5:3 E5:3 B4 E5 | G5:3 E5:3 r:2 | F5:3 C5:3 A4 C5 | D5 r D5 F#5 r A5:2 r"""
HIDING_CHORDS = "C | D | Bm | Em | Am | Cm | Dsus | D7"
HIDING = """E6 C6 G5 r:2 G5 C6 E6 | D6 A5 F#5 r:5 | D6 B5 F#5 r:2 F#5 B5 D6 | B5 G5 E5 r:5 |
            C6 A5 E5 A5 C6 r E6 r | Eb6 C6 G5 C6 Eb6 r C6 r | D6 r A5 G5 r A5 D6 r | D6 C6 A5 F#5 D5 r:3"""

SKANK = Figure(".x.x.x.x", "B3")
STABS = Figure("x..x....", "G3")
BOUNCE = Figure("1-.15-5.", "E1")
CARNIVAL = Beat(kick="x...x...", rim="...x..x.", hat="oxoxoxox", conga="..o....x", low_conga=".....x..",
                last={"bongo": "........xoxoxxxx"})
SPRINT = Beat(kick="x.x.x.x.", snare="...x..x.", shaker="xoooxoooxoooxooo", first={"crash": "o......."},
              last={"high_tom": "........xox.....", "low_tom": "............xox."})

SCORE = Score(tempo=144, band={
    "pans": Player("steel drum", 0, pan=0.1, reverb=0.25),
    "flute": Player("flute", -4, pan=-0.25, legato=0.8),
    "trumpet": Player("trumpet", -1, pan=-0.1, reverb=0.35, legato=0.85),
    "xylophone": Player("xylophone", -2, pan=0.25),
    "guitar": Player("steel guitar", -7, pan=0.5, reverb=0.15, legato=0.7),
    "brass": Player("brass", -8, pan=-0.45),
    "bass": Player("finger bass", -3, reverb=0.03, legato=0.85),
    "drums": Player("drums", -5.5, reverb=0.12),
}, sections=[
    Section(ASK_CHORDS, pans=Tune(ASK), guitar=SKANK, bass=BOUNCE, drums=CARNIVAL),
    Section(ANSWER_CHORDS, pans=Tune(ANSWER), flute=Tune(ANSWER), guitar=SKANK, bass=BOUNCE, drums=CARNIVAL),
    Section(PURSUIT_CHORDS, trumpet=Tune(PURSUIT), guitar=SKANK, brass=STABS, bass=Figure("11811158", "E1"),
            drums=SPRINT),
    Section(HIDING_CHORDS, xylophone=Tune(HIDING), guitar=Figure("x--x--x-", "G3"), bass=Figure("1--5--1-", "E1"),
            drums=Beat(kick="x.......", bongo="x.ox.oxo", shaker="oxoxoxox", last={"snare": "........ooxoxxxX"})),
    Section(ANSWER_CHORDS, pans=Tune(ANSWER), flute=Tune(ANSWER), guitar=SKANK, brass=STABS, bass=BOUNCE,
            drums=SPRINT),
])
