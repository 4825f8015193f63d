"""The four pieces of music. The editions share the tunes and differ in tempo and in who plays them."""

from dataclasses import dataclass
from typing import Callable

from .instruments import bass, bell, flute, harp, kalimba, marimba, rustle, strings, whistle, wood
from .score import Section, Voice, perform


@dataclass(frozen=True)
class Band:
    singer: Callable  # holds long notes
    mallets: Callable
    pace: float

    @property
    def lead(self):
        return Voice(self.singer, 0.8, side=-0.1)

    @property
    def struck_lead(self):
        return Voice(self.mallets, 0.9, side=-0.1, ring=0.7)


BANDS = {"gloamfinch": Band(flute, kalimba, pace=1.0), "tarnwhistle": Band(whistle, marimba, pace=1.125)}

BASS = Voice(bass, 0.5, octave=3)
HARP = Voice(harp, 0.42, side=0.45, octave=4, ring=1.1)
CHORDS = Voice(marimba, 0.2, side=0.4, octave=4, ring=0.3)
BELLS = Voice(bell, 0.2, side=0.3, transpose=12, ring=1.2)
SHAKER = Voice(lambda note, seconds: rustle(6000, 0.08), 0.09, side=-0.5)
BLOCK = Voice(lambda note, seconds: wood(note), 0.1, side=0.6)


def held_chord(eighths):
    return tuple((Voice(strings, 0.085, side, octave=4), f"{tone}:{eighths}")
                 for tone, side in enumerate((-0.6, 0, 0.6)))


def map_theme(band):
    """A strolling waltz: the tune twice, a bridge that climbs, and the tune again with bells."""
    opening = "G4:2 C5:2 D5:2 | E5:3 D5 C5:2 | A4:2 C5:2 F5:2 | E5:2 D5:4 |"
    question = opening + "G4:2 C5:2 E5:2 | G5:3 A5 G5:2 | F5:2 E5:2 C5:2 | D5:5 -"
    answer = opening + "E5:2 G5:2 C6:2 | A5:3 G5 F5:2 | E5:2 D5:3 B4 | C5:5 -"
    bridge = (
        "A5:3 G5 A5:2 | B5:2 G5:2 D5:2 | G5:3 F5 E5:2 | E5:2 C5:2 A4:2 |"
        "F5:3 E5 D5:2 | G5:2 D5:2 B4:2 | C5:2 E5:2 A5:2 | G5:4 -:2"
    )
    waltz = ((BASS, "0:6"), (CHORDS, "-:2 1:2 1:2"), (CHORDS, "-:2 2:2 2:2"))
    flowing = ((BASS, "0:4 2:2"), (HARP, "0 2 3 4 3 2"), *held_chord(6))
    sections = (
        Section("C Am F G C Em F G", ((band.struck_lead, question), *waltz)),
        Section("C Am F G C F G C", ((band.lead, answer), *waltz, *held_chord(6))),
        Section("F G Em Am Dm G Am G", ((band.struck_lead, bridge), *flowing)),
        Section("C Am F G C F G C", ((band.lead, answer), (BELLS, answer), *flowing, (SHAKER, "-:2 0:2 0 0"))),
    )
    return perform(sections, 112 * band.pace, beats_per_bar=3, loop=True)


def gameplay_bg(band):
    """Light enough to think over: a skipping tune, a slow middle, and four bars of rest before it returns."""
    opening = "E5 G5 - E5 D5:2 C5:2 | A4 C5 - E5 D5 C5 A4:2 | - A4 C5 D5 F5:2 E5 C5 | D5:3 G4 -:4 |"
    question = opening + "E5 G5 - E5 A5:2 G5:2 | E5 C5 - A4 C5:2 E5:2 | D5 F5 - D5 A4:2 C5:2 | B4:2 D5:2 -:4"
    answer = opening + "E5 G5 - A5 C6:2 G5:2 | A5:2 F5 A5 G5:2 F5:2 | E5 D5 - G4 B4:2 D5:2 | C5:4 -:4"
    middle = (
        "A4:4 C5:2 E5:2 | G5:6 E5:2 | F5:3 E5 C5:2 A4:2 | G4:6 -:2 |"
        "A4:2 D5:2 F5:4 | E5:3 D5 C5:4 | A4:2 C5:2 F5:2 A5:2 | G5:6 -:2"
    )
    interlude = "A4:4 C5:4 | G4:8 | F4:4 A4:4 | G4:4 D5:4"
    skipping = ((BASS, "0:3 0 2:4"), (CHORDS, "-:2 1 - - 1 1 -"), (CHORDS, "-:2 2 - - 2 2 -"))
    rhythm = ((SHAKER, "- 0 - 0 - 0 0 0"), (BLOCK, "-:2 G5:4 E5:2"))
    flowing = ((BASS, "0:8"), (HARP, "0 2 3 2 4 2 3 2"), *held_chord(8))
    sections = (
        Section("C Am F G C Am Dm G", ((band.struck_lead, question), *skipping)),
        Section("C Am F G C F G C", ((band.struck_lead, answer), *skipping, *rhythm, *held_chord(8))),
        Section("Am Em F C Dm Am F G", ((band.lead, middle), *flowing)),
        Section("C Am F G C F G C", ((band.struck_lead, answer), (BELLS, answer), *skipping, *rhythm)),
        Section("F C Dm G", ((BELLS, interlude), *flowing)),
    )
    return perform(sections, 96 * band.pace, beats_per_bar=4, loop=True)


def level_pass(band):
    tune = "G4 C5 E5 G5:2 E5 | A5 F5 A5 C6:2 A5 | G5:2 A5 B5:2 D6"
    rising = Section("C F G", ((band.lead, tune), (band.struck_lead, tune), (BASS, "0:3 2:3"), (HARP, "0 1 2 3 2 1")))
    home = Section("C", ((band.lead, "C6:6"), (BELLS, "C5 E5 G5 C6:3"), (BASS, "0:6"), *held_chord(6)))
    return perform((rising, home), 190 * band.pace, beats_per_bar=3, loop=False)


def level_failed(band):
    """A sigh that ends on an open chord, inviting another try."""
    tune = "E5:2 D5:2 C5:2 | A4:3 C5 A4:2 | G4:6"
    sigh = Section("Am F C", ((band.lead, tune), (BASS, "0:6"), (HARP, "0:2 1:2 2:2"), *held_chord(6)))
    return perform((sigh,), 150 * band.pace, beats_per_bar=3, loop=False)


# name -> (decibels against the usual level of music, recipe)
MUSIC = {
    "map_theme": (0, map_theme),
    "gameplay_bg": (-2, gameplay_bg),
    "level_pass": (2, level_pass),
    "level_failed": (0, level_failed),
}
