"""Light Paws, for endless play and clearing the top: an easy swing in C that leaves room to think."""
from soundkit.score import Beat, Figure, Player, Score, Section, Tune

ASK_CHORDS = "C | Am7 | Dm7 | G7 | C | E7 | F D7 | G7"
ASK = """E5 G5 r E5 A5 G5:2 r | E5 C5 r A4 C5:2 r:2 | D5 F5 r D5 A5 F5:2 E5 | D5:2 B4 G4 r:4 |
         E5 G5 r E5 A5 G5:2 C6 | B5:2 G#5 E5 r D5 E5 G#5 | A5:2 F5 A5 F#5:2 D5 F#5 | G5:3 r:5"""
ANSWER_CHORDS = "C | Am7 | Dm7 | G7 | C7 | F Fm | C G7 | C"
ANSWER = """E5 G5 r E5 A5 G5:2 r | E5 C5 r A4 C5:2 r:2 | D5 F5 r D5 A5 F5:2 A5 | B5:2 G5 D5 r:2 F5 D#5 |
            E5 G5 r C6 Bb5:2 G5:2 | A5 C6 r A5 Ab5:2 F5:2 | E5 G5 r E5 D5 B4 r D5 | C5:3 r:5"""
ECHOES = """r:8 | r:5 E6 G6 A6 | r:8 | r:4 G6 F6 D6 B5 | r:8 | r:8 | r:8 | r:3 G5 C6 E6 C6:2"""
CLEARING_CHORDS = "Fmaj7 | Fm | Em7 | A7 | Dm7 | Bb7 | D7 | G7"
CLEARING = """A4:3 C5 E5:4 | D5:2 C5:2 Ab4:3 r | G4:3 B4 D5:4 | C#5:2 E5:2 A4:3 r |
              F5:3 E5 D5:2 A4:2 | Ab4:2 Bb4 D5 F5:3 r | F#5:2 E5 D5 C5:2 A4:2 | B4:2 D5:2 G4:2 r:2"""
TIPTOE_CHORDS = "Am | E7 | Am | C7 | F | C | Dm7 | G7"
TIPTOE = """A3 r C4 r E4 D#4 E4 r | B3 r G#3 r E3:2 r:2 | A3 r C4 r E4 D#4 E4 A4 | G4 r E4 r Bb3:2 r:2 |
            A3 C4 F4 r A3 C4 F4 r | G3 C4 E4 r G3 C4 E4 r | F4 E4 D4 C4 A3:2 F3:2 | G3 r B3 r D4 r F4 r"""
WINKS = """r:8 | r:5 B5 D6 E6 | r:8 | r:5 G6 E6 C6 | r:3 A6 r:3 F6 | r:3 G6 r:3 E6 | r:8 | r:8"""

CHOP = Figure("..x...x.", "G3")
TWO_STEP = Figure("1-..5-..", "E1")
WALK = Figure("1-3-5-3-", "E1")
PAD = Figure("x---x---", "G3")
AMBLE = Beat(kick="x...o...", rim="..x...x.", shaker="x.xox.xo", last={"block": "....x.o.", "low_block": ".....x.x"})
SNEAK = Beat(kick="x.......", block="..o....o", low_block="......o.", hat="..o...o.")

SCORE = Score(tempo=122, swing=0.26, band={
    "marimba": Player("marimba", 0, pan=0.1),
    "clarinet": Player("clarinet", -1.5, pan=-0.2, reverb=0.35),
    "bassoon": Player("bassoon", -1.5, pan=-0.1, legato=0.75),
    "celesta": Player("celesta", -6, pan=0.45, reverb=0.5),
    "guitar": Player("nylon guitar", -6.5, pan=-0.45, reverb=0.2),
    "vibes": Player("vibraphone", -8, pan=0.35, reverb=0.4),
    "bass": Player("upright bass", -3.5, reverb=0.05),
    "drums": Player("drums", -8.5, reverb=0.15),
}, sections=[
    Section(ASK_CHORDS, marimba=Tune(ASK), guitar=CHOP, bass=TWO_STEP, drums=AMBLE),
    Section(ANSWER_CHORDS, marimba=Tune(ANSWER), celesta=Tune(ECHOES), guitar=CHOP, vibes=PAD,
            bass=TWO_STEP, drums=AMBLE),
    Section(CLEARING_CHORDS, clarinet=Tune(CLEARING), vibes=PAD, guitar=Figure("x..x....", "G3"),
            bass=WALK, drums=AMBLE),
    Section(TIPTOE_CHORDS, bassoon=Tune(TIPTOE), celesta=Tune(WINKS), guitar=CHOP, bass=TWO_STEP, drums=SNEAK),
    Section(ANSWER_CHORDS, marimba=Tune(ANSWER), clarinet=Tune(ANSWER, -1), celesta=Tune(ECHOES),
            guitar=CHOP, bass=TWO_STEP, drums=AMBLE),
])
