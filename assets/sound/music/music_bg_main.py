"""The Road at Dusk, for the menus and the map: a lilting pastoral in F, in six-eight."""
from soundkit.score import Beat, Figure, Player, Score, Section, Tune

ASK_CHORDS = "F | Am | Bb | F | Gm | Dm | Bb | C"
ASK = """C5:2 F5 A5:2 G5 | E5:3 C5:3 | D5:2 F5 Bb5:2 A5 | A5:4 r A5 |
         Bb5 A5 G5 D5:2 G5 | A5 G5 F5 D5:2 E5 | F5:2 D5 Bb4 D5 F5 | G5:5 r"""
ANSWER_CHORDS = "F | Am | Bb | D7 | Gm | F | Gm C7 | F"
ANSWER = """C5:2 F5 A5:2 G5 | E5:2 A5 C6:3 | D6:2 C6 Bb5:2 D6 | C6:2 A5 F#5:2 A5 |
            Bb5:2 D6 G5:2 Bb5 | A5:2 C6 F5:2 A5 | G5 A5 Bb5 G5:2 E5 | F5:5 r"""
UNDER_ANSWER = "A4:6 | C5:3 A4:3 | F4:3 Bb4:3 | A4:3 C5:3 | Bb4:6 | C5:3 A4:3 | Bb4:3 C5:2 Bb4 | A4:5 r"
FAR_HILLS_CHORDS = "Dm | Bb | F | A7 | Dm | Eb | Bb | Csus C"
FAR_HILLS = """r A4 D5 F5:3 | F5 E5 D5 Bb4:3 | r A4 C5 F5:2 G5 | E5:3 C#5:2 r |
               r D5 F5 A5:3 | G5:2 F5 Eb5:2 G5 | F5:3 D5:2 Bb4 | C5:3 E5:2 r"""
LANTERNS_CHORDS = "Bb | C | Am | Dm | Gm | Bbm | Csus | C7"
LANTERNS = """D6:2 Bb5 F5:3 | E6:2 C6 G5:3 | E6 D6 C6 A5:2 E6 | F6:3 D6:3 |
              D6:2 Bb5 G5:3 | Db6:2 Bb5 F5:3 | F5 G5 C6 F6:3 | E6:3 r:3"""

RIPPLE = Figure("158T85", "C3")
STRUM = Figure(".xx.xx", "G3")
PAD = Figure("x--x--", "A3")
STEPS = Figure("1--5-.", "E1")
STROLL = Beat(shaker="xooxoo", low_conga="x....o", conga="...x..", first={"triangle": "o....."})
DANCE = Beat(kick="x..o..", shaker="xooxoo", tambourine="...o..", conga="..o.ox",
             last={"conga": "..o.oox.x.x."})

SCORE = Score(tempo=114, bar_length=6, band={
    "flute": Player("flute", 0, pan=0.1, reverb=0.45),
    "clarinet": Player("clarinet", -3, pan=-0.25, reverb=0.4),
    "celesta": Player("celesta", -3, pan=0.3, reverb=0.55),
    "harp": Player("harp", -5, pan=-0.4, legato=1),
    "guitar": Player("nylon guitar", -8, pan=0.45),
    "strings": Player("slow strings", -9, reverb=0.5, legato=0.99),
    "bass": Player("upright bass", -4.5, reverb=0.05),
    "drums": Player("drums", -10, reverb=0.2),
}, sections=[
    Section(ASK_CHORDS, flute=Tune(ASK), harp=RIPPLE, bass=STEPS, drums=STROLL),
    Section(ANSWER_CHORDS, flute=Tune(ANSWER), harp=RIPPLE, guitar=STRUM, strings=PAD, bass=STEPS, drums=DANCE),
    Section(FAR_HILLS_CHORDS, clarinet=Tune(FAR_HILLS), guitar=Figure("15T-8-", "A2"), strings=PAD,
            bass=Figure("1-----", "E1"), drums=STROLL),
    Section(LANTERNS_CHORDS, celesta=Tune(LANTERNS), harp=RIPPLE, strings=PAD, bass=STEPS, drums=STROLL),
    Section(ANSWER_CHORDS, flute=Tune(ANSWER), clarinet=Tune(UNDER_ANSWER), harp=RIPPLE, guitar=STRUM,
            bass=STEPS, drums=DANCE),
])
