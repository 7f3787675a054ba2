"""The band's short answers to a level's end."""
from soundkit.band import perform
from soundkit.master import effect
from soundkit.score import Beat, Figure, Player, Score, Section, Tune


@effect(level=-12)
def sound_win():
    fanfare = "G4 C5 E5 G5 A5:1.5 F5:0.5 B5:1.5 G5:0.5 | C6:5 r:3"
    return perform(Score(tempo=160, band={
        "trumpet": Player("trumpet", 0, legato=0.9), "bells": Player("glockenspiel", -8),
        "brass": Player("brass", -4), "bass": Player("upright bass", -6), "drums": Player("drums", -8),
    }, sections=[
        Section("C C F G | C", trumpet=Tune(fanfare), bells=Tune(fanfare, 1),
                bass=Tune("C2:4 F2:2 G2:2 | C2:5 r:3"),
                brass=Tune("E4:2 G4:2 C5:2 D5:2 | E5:5 r:3"),
                drums=Beat(first={"snare": "x...x...x.oox.xx"}, last={"crash": "x", "kick": "X"})),
    ]))


@effect(level=-15)
def sound_lose():
    """A sigh, not a scolding."""
    return perform(Score(tempo=132, bar_length=6, band={
        "clarinet": Player("clarinet", 0), "bassoon": Player("bassoon", -4), "harp": Player("harp", -5),
    }, sections=[
        Section("Gm A7", clarinet=Tune("D5 Bb4 G4 F4:1.5 E4:1.5"), bassoon=Tune("Bb2:3 A2:3"),
                harp=Figure("x--x--", "G3")),
        Section("Dm", clarinet=Tune("D4:4 r:2"), bassoon=Tune("D2:4 r:2"), harp=Figure("8531--------", "D3")),
    ]))


@effect(level=-13)
def sound_clear_thetop():
    """The sky opens."""
    return perform(Score(tempo=170, band={
        "harp": Player("harp", 0, legato=1), "celesta": Player("celesta", -1, reverb=0.6),
        "strings": Player("strings", -5, reverb=0.5),
    }, sections=[
        Section("G A", harp=Figure("1358T...1358T---", "G4"), strings=Figure("x---x---", "D4"),
                celesta=Tune("r:2 G5 B5 r:2 C#6 E6")),
        Section("D", celesta=Figure("x---....", "A5"), strings=Figure("x--.....", "F#4")),
    ]))


@effect(level=-12)
def sound_free_dragon():
    """The dragon's march, at last in the major."""
    return perform(Score(tempo=150, band={
        "horn": Player("horn", 0, reverb=0.5), "strings": Player("strings", -3, reverb=0.5),
        "harp": Player("harp", -5), "timpani": Player("timpani", -5),
    }, sections=[
        Section("D G", horn=Tune("D4:2 A4:3 G4 A4 B4"), strings=Figure("x---x---", "A4"),
                harp=Figure("1358135813581358", "D4"), timpani=Tune("D2:2 A2:4 A2:0.5 A2:0.5 A2:0.5 A2:0.5")),
        Section("D", horn=Tune("D5:6 r:2"), strings=Figure("x-----..", "D5"), harp=Figure("158T------------", "D4"),
                timpani=Tune("D2:6 r:2")),
    ]))
