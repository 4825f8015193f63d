"""The band. A pitched instrument is a function of a note and its length in seconds."""

from functools import cache

import numpy as np

from .synth import RATE, clock, faded, hertz, mix, noise, oscillate


def _struck(note, seconds, partials, attack=0.005):
    """Decaying partials, each given as (frequency ratio, level, share of the ring time)."""
    t = clock(seconds)
    pitch = hertz(note)
    tone = sum(
        level * np.sin(2 * np.pi * pitch * ratio * t) * np.exp(-4.5 * t / (seconds * ring))
        for ratio, level, ring in partials
        if pitch * ratio < RATE / 4
    )
    return faded(tone, attack)


def _blown(note, seconds, harmonics, breath):
    """A held tone that slides into its pitch and gains a vibrato as it lasts."""
    t = clock(seconds + 0.06)
    vibrato = 0.005 * np.clip((t - 0.18) / 0.35, 0, 1) * np.sin(2 * np.pi * 5.2 * t)
    pitch = hertz(note) * (1 + vibrato - 0.012 * np.exp(-t / 0.03))
    tone = sum(level * oscillate(pitch * n) for n, level in enumerate(harmonics, 1))
    air = breath * noise(seconds + 0.06, hertz(note) * 2, 0.6)
    return 0.55 * faded((tone + air) * (0.7 + 0.3 * np.exp(-t / 0.4)), 0.04, 0.11)


@cache
def marimba(note, seconds=0.35):
    return _struck(note, seconds, ((1, 1, 1), (4, 0.22, 0.28), (9.9, 0.04, 0.08)))


@cache
def kalimba(note, seconds=0.5):
    return _struck(note, seconds, ((1, 1, 1), (2, 0.14, 0.5), (5.9, 0.1, 0.08)))


@cache
def bell(note, seconds=0.6):
    return 0.7 * _struck(note, seconds, ((1, 1, 1), (2, 0.3, 0.7), (3.01, 0.16, 0.45), (4.2, 0.07, 0.22)))


@cache
def glass(note, seconds=0.25):
    return 0.7 * _struck(note, seconds, ((1, 1, 1), (2.32, 0.3, 0.5), (4.25, 0.1, 0.25)), 0.003)


@cache
def harp(note, seconds=0.8):
    return 0.7 * _struck(note, seconds, [(n, n**-1.7, n**-0.7) for n in range(1, 9)])


@cache
def bass(note, seconds=0.8):
    return _struck(note, seconds, ((1, 1, 1.6), (2, 0.5, 1), (3, 0.22, 0.6), (4, 0.08, 0.4)), 0.012)


@cache
def wood(note, seconds=0.09):
    return _struck(note, seconds, ((1, 1, 1), (2.57, 0.4, 0.5), (4.1, 0.15, 0.3)), 0.002)


@cache
def flute(note, seconds):
    return _blown(note, seconds, (1, 0.28, 0.1, 0.03), breath=0.07)


@cache
def whistle(note, seconds):
    return _blown(note, seconds, (1, 0.05, 0.16, 0, 0.03), breath=0.04)


@cache
def strings(note, seconds):
    t = clock(seconds + 0.3)
    players = (0.9975, 1, 1.003)
    tone = sum(np.sin(2 * np.pi * hertz(note) * detune * n * t + n) / n**1.8 for detune in players for n in range(1, 6))
    return faded(tone / len(players), 0.3, 0.45)


def slide(start, end, seconds, ring=0.5):
    """A sine that glides between two notes while it dies away: drops, pops and boings."""
    t = clock(seconds)
    return faded(oscillate(np.geomspace(hertz(start), hertz(end), len(t))) * np.exp(-t / (seconds * ring)), 0.004)


def thud(note, seconds=0.2):
    """A soft drum, whose skin settles on the note."""
    t = clock(seconds)
    pitch = hertz(note) * (1 + 0.9 * np.exp(-t / 0.025))
    return faded((oscillate(pitch) + 0.3 * oscillate(2 * pitch)) * np.exp(-4.5 * t / seconds), 0.003)


@cache
def rustle(centre, seconds):
    """A burst of noise: leaves, gravel, spray or a shaker, depending on its centre in hertz."""
    return faded(noise(seconds, centre) * np.exp(-4 * clock(seconds) / seconds))


def wind(start, end, seconds):
    """Air rushing past, its pitch moving from `start` to `end` hertz."""
    bands = np.geomspace(start, end, 5)
    gust = seconds / 3
    swell = np.hanning(len(clock(gust))) * np.hanning(len(bands) + 2)[1:-1, None]
    return mix(*[(i * gust / 2, noise(gust, centre, 0.6) * swell[i]) for i, centre in enumerate(bands)])


def buzz(note, seconds):
    """A bee's wings."""
    t = clock(seconds)
    pitch = hertz(note) * (1 + 0.03 * np.sin(2 * np.pi * 19 * t)) * np.linspace(1.15, 0.95, len(t))
    return 0.4 * faded(sum(oscillate(pitch * n) / n for n in range(1, 8)), 0.03, 0.08)
