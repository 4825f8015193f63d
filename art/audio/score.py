"""Plays written music.

A line of music is a text of bars parted by "|". A bar lists notes such as "C5:2", the number being
the length in eighths (1 when left out); "-" is a rest. In an accompaniment figure a digit stands in
place of the note and picks a tone of the bar's chord, counted upwards from the root (0).
"""

from dataclasses import dataclass
from typing import Callable

from .synth import in_room, key_of, looped, mix, panned, trimmed

_OFFBEAT_LEVEL = 0.8


@dataclass(frozen=True)
class Voice:
    instrument: Callable
    level: float
    side: float = 0.0
    octave: int = 3  # where the root of a chord lies
    transpose: int = 0
    ring: float = 0.0  # struck notes sound at least this many seconds


@dataclass(frozen=True)
class Section:
    chords: str  # one for each bar: "C", "Am"
    parts: tuple  # (voice, line) pairs; a line shorter than the section repeats


def _key(note, chord, octave):
    if not note.isdigit():
        return key_of(note)
    triad = (0, 3 if chord.endswith("m") else 4, 7)
    root = key_of(f"{chord[0]}{octave}") - (12 if chord[0] in "GAB" else 0)
    return root + 12 * (int(note) // 3) + triad[int(note) % 3]


def _notes(bar, eighths_per_bar):
    """The (start, note, length) of each note of a bar, in eighths."""
    start = 0
    for word in bar.split():
        note, _, written = word.partition(":")
        length = int(written or 1)
        if note != "-":
            yield start, note, length
        start += length
    if start != eighths_per_bar:
        raise ValueError(f"the bar '{bar.strip()}' lasts {start} eighths, not {eighths_per_bar}")


def _play_bar(voice, bar, chord, eighths_per_bar, eighth):
    for start, note, length in _notes(bar, eighths_per_bar):
        sound = voice.instrument(_key(note, chord, voice.octave) + voice.transpose, max(length * eighth, voice.ring))
        yield start * eighth, panned(sound * voice.level * (_OFFBEAT_LEVEL if start % 2 else 1), voice.side)


def perform(sections, tempo, beats_per_bar, loop):
    """The piece as a stereo sound. A looping one ends exactly where its first bar would come again."""
    eighth = 30 / tempo
    bars, now = [], 0.0
    for section in sections:
        for index, chord in enumerate(section.chords.split()):
            notes = []
            for voice, line in section.parts:
                written = line.split("|")
                notes += _play_bar(voice, written[index % len(written)], chord, 2 * beats_per_bar, eighth)
            bars.append((now, mix(*notes)))
            now += 2 * beats_per_bar * eighth
    sound = in_room(mix(*bars), seconds=1.6, wet=0.16)
    return looped(sound, now) if loop else trimmed(sound)
