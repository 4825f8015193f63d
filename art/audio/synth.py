"""The synthesiser's basics: pitches, envelopes, filters, mixing and a room to play in.

A sound is a numpy array of samples: one-dimensional when mono, (2, n) when stereo.
"""

import numpy as np

RATE = 44100
ATTACK = 0.008
_SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
_PENTATONIC = (0, 2, 4, 7, 9)


def key_of(note):
    """The MIDI key of a note name such as "C5"."""
    return 12 * (int(note[1:]) + 1) + _SEMITONES[note[0]]


def hertz(note):
    """The frequency of a note name or a MIDI key."""
    key = key_of(note) if isinstance(note, str) else note
    return 440 * 2 ** ((key - 69) / 12)


def pentatonic(step, octave=5):
    """The MIDI key `step` notes up the C major pentatonic scale from the C of `octave`."""
    return 12 * (octave + 1 + step // 5) + _PENTATONIC[step % 5]


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def faded(sound, attack=ATTACK, release=0.02):
    """The sound eased in and out, so that neither end clicks."""
    t = np.arange(sound.shape[-1]) / RATE
    ramp = np.clip(np.minimum(t / attack, t[::-1] / release), 0, 1)
    return sound * np.sin(ramp * np.pi / 2) ** 2


def oscillate(frequencies):
    """A sine wave that follows a frequency given for every sample."""
    return np.sin(2 * np.pi * np.cumsum(frequencies) / RATE)


def filtered(sound, response):
    """The sound with its spectrum multiplied by `response(frequencies)`."""
    length = sound.shape[-1]
    size = 1 << length.bit_length()
    spectrum = np.fft.rfft(sound, size) * response(np.fft.rfftfreq(size, 1 / RATE))
    return np.fft.irfft(spectrum, size)[..., :length]


def noise(seconds, centre, octaves=1.0):
    """A band of noise around `centre` hertz, the same on every build."""
    white = np.random.default_rng(round(centre)).standard_normal(samples(seconds))
    band = filtered(white, lambda f: np.exp(-((np.log2((f + 1) / centre) / octaves) ** 2)))
    return band / np.abs(band).max()


def mix(*parts):
    """Adds sounds. A part is a sound, or (start in seconds, sound)."""
    placed = [(samples(part[0]), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    channels = max(sound.shape[:-1] for _, sound in placed)
    total = np.zeros(channels + (max(at + sound.shape[-1] for at, sound in placed),))
    for at, sound in placed:
        total[..., at : at + sound.shape[-1]] += sound
    return total


def panned(sound, side):
    """A mono sound placed between left (-1) and right (1)."""
    angle = (side + 1) * np.pi / 4
    return np.stack([sound * np.cos(angle), sound * np.sin(angle)])


def in_room(sound, seconds, wet):
    """A stereo sound with a soft reverberation that takes `seconds` to die away."""
    t = clock(seconds)
    echoes = np.stack([noise(seconds, centre, 2.2) for centre in (900, 950)])
    echoes *= np.exp(-6.9 * t / seconds) * np.clip(t / 0.03, 0, 1)
    echoes /= np.sqrt((echoes**2).sum(axis=1, keepdims=True))
    length = sound.shape[-1] + len(t)
    size = 1 << length.bit_length()
    tail = np.fft.irfft(np.fft.rfft(sound, size) * np.fft.rfft(echoes, size), size)[:, :length]
    return mix(sound, wet * tail)


def looped(sound, seconds):
    """The first `seconds` of the sound, with whatever rings on past them laid over the start."""
    length = samples(seconds)
    return mix(sound[..., :length], sound[..., length:])


def trimmed(sound):
    """A stereo sound without the silence at its end."""
    level = np.abs(sound).max(axis=0)
    return faded(sound[:, : np.flatnonzero(level > level.max() / 1000)[-1]])
