"""Brings a sound to its loudness, leaves the mixer room to add several, and encodes it as MP3."""

import subprocess
import tempfile
import wave
from pathlib import Path

import numpy as np

from .synth import RATE, filtered, samples

EFFECT_LOUDNESS = -19  # decibels, over the loudest fifth of a second
MUSIC_LOUDNESS = -23  # decibels, over the whole piece
PEAK_LIMIT = 10 ** (-5 / 20)


def _hearing(frequencies):
    """Roughly how the ear weighs frequencies: little of the lowest, more of the presence range."""
    squared = frequencies**2
    return squared / (squared + 90**2) * (1 + 0.6 * squared / (squared + 1700**2))


def loudness(sound, window=None):
    """The weighted level in decibels: of the loudest `window` seconds, or of the whole sound."""
    power = np.atleast_2d(filtered(sound, _hearing) ** 2).mean(axis=0)
    if window is None:
        return 10 * np.log10(power.mean())
    width = samples(window)
    energy = np.cumsum(np.pad(power, width))
    return 10 * np.log10((energy[width:] - energy[:-width]).max() / width)


def _levelled(sound, change):
    return sound * min(10 ** (change / 20), PEAK_LIMIT / np.abs(sound).max())


def _encode(sound):
    channels = np.atleast_2d(sound)
    # lame gets files, not pipes: only then does it note the padding that a seamless loop must skip.
    with tempfile.TemporaryDirectory() as folder:
        raw, encoded = f"{folder}/sound.wav", f"{folder}/sound.mp3"
        with wave.open(raw, "wb") as file:
            file.setparams((len(channels), 2, RATE, 0, "NONE", ""))
            file.writeframes(np.round(channels.T * 32767).astype("<i2").tobytes())
        subprocess.run(["lame", "--quiet", "-V", "4", "--resample", str(RATE / 1000), raw, encoded], check=True)
        return Path(encoded).read_bytes()


def effect_mp3(sound, level):
    return _encode(_levelled(sound, EFFECT_LOUDNESS + level - loudness(sound, window=0.2)))


def music_mp3(sound, level):
    return _encode(_levelled(sound, MUSIC_LOUDNESS + level - loudness(sound)))
