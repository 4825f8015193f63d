"""Keyframe lists for movements that come up again and again. Times are milliseconds."""


def swing(period, there, back, times=1):
    """Eases to and fro `times` times in a period."""
    return [(period * i / (2 * times), back if i % 2 else there, "inOutSine") for i in range(2 * times + 1)]


def shake(start, length, reach, times=5):
    """A rotation that starts with a jolt and dies away."""
    turns = [reach * (-1) ** i * (1 - i / times) for i in range(times)]
    return [(start, 0)] + [(start + length * (i + 0.5) / (times + 0.5), turn, "inOutSine")
                           for i, turn in enumerate(turns)] + [(start + length, 0, "inOutSine")]


def fade_through(start, length, rise=0.12, hold=0.5, peak=1):
    """An opacity that rises for a share of the length, stays until the share `hold`, and is gone at the end."""
    return [(start, 0), (start + length * rise, peak), (start + length * hold, peak), (start + length, 0)]
