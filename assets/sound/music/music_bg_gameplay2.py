"""The Sleeping Dragon, for the dragon missions: a march in D minor that opens into the major."""
from soundkit.score import Beat, Figure, Player, Score, Section, Tune

ASK_CHORDS = "Dm | Dm | C | Dm | Bb | F | Gm | A"
ASK = """D4:3 A4:3 G4 F4 | A4:3 D5:3 r:2 | C5:3 G4:3 E4 G4 | A4:6 r:2 |
         Bb4:3 D5:3 C5 Bb4 | A4:3 F4:3 G4 A4 | Bb4:2 A4 G4 D4:2 G4:2 | E4:6 r:2"""
ANSWER_CHORDS = "Dm | Dm | C | G | Bb | F | Gm A | Dm"
ANSWER = """D4:3 A4:3 G4 F4 | A4:3 D5:3 r D5 | E5:3 C5:3 G4 C5 | B4:3 D5:3 r:2 |
            F5:3 D5:3 C5 Bb4 | C5:3 A4:3 F4 A4 | G4:2 Bb4:2 A4:2 C#5:2 | D5:6 r:2"""
UNDER_ANSWER = "A3:4 D4:4 | F4:6 r:2 | G4:4 E4:4 | D4:3 G4:3 r:2 | Bb4:4 F4:4 | A4:3 F4:3 C4:2 | D4:4 E4:4 | F4:6 r:2"
DREAM_CHORDS = "Bbmaj7 | C | F | Dm | Eb | Bb | Gm | Asus A"
DREAM = """r:2 F5 G5 A5:3 F5 | G5:3 E5 C5:3 r | r:2 F5 A5 C6:3 A5 | A5:3 F5 D5:3 r |
           r:2 G5 Bb5 Eb6:3 D6 | D6:3 Bb5 F5:3 r | G5:2 Bb5:2 D6:2 Bb5:2 | A5:7 r"""

GALLOP = Figure("15815815", "G2")
PAD = Figure("x---x---", "F3")
TREAD = Figure("1--1--1-", "E1")
MARCH = Beat(kick="x..o..x.", floor_tom="x.....o.", low_tom="...x...o", shaker="xoxoxoxo",
             last={"high_tom": "........xoxo....", "low_tom": "............xoxx"})
CHARGE = Beat(kick="x..x..x.", floor_tom="x..o....", snare="....x..o....x.oo", tambourine="..o...o.",
              first={"crash": "o......."}, last={"snare": "....x...ooooxoxx"})

SCORE = Score(tempo=108, band={
    "horn": Player("horn", -1, pan=-0.2, reverb=0.55),
    "violins": Player("strings", -1, pan=0.15, reverb=0.5, legato=0.98),
    "pipe": Player("pan flute", -1, pan=0.1, reverb=0.6),
    "pizzicato": Player("pizzicato", -5, pan=0.4),
    "harp": Player("harp", -5, pan=-0.4, reverb=0.45, legato=1),
    "choir": Player("choir", -9, reverb=0.6, legato=0.99),
    "bass": Player("upright bass", -4.5, reverb=0.1),
    "drums": Player("drums", -6.5, reverb=0.35),
}, sections=[
    Section(ASK_CHORDS, horn=Tune(ASK), pizzicato=GALLOP, bass=TREAD, drums=MARCH),
    Section(ANSWER_CHORDS, horn=Tune(ANSWER), pipe=Tune(ANSWER, 1), pizzicato=GALLOP, choir=PAD,
            bass=TREAD, drums=MARCH),
    Section(DREAM_CHORDS, pipe=Tune(DREAM), harp=Figure("158T158T", "C3"), choir=PAD, bass=Figure("1-----1-", "E1"),
            drums=Beat(floor_tom="o.......", triangle="....o...", last={"snare": "........ooooxxxX"})),
    Section(ANSWER_CHORDS, violins=Tune(ANSWER, 1), horn=Tune(UNDER_ANSWER), pizzicato=GALLOP, choir=PAD,
            bass=TREAD, drums=CHARGE),
])
