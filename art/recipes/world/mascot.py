"""The edition's mascot as a living node."""

from builder import svg
from builder.layout import flipbook, group

_FEET = 146 / 156
"""How far down its drawing the mascot's feet are."""


def pose(sheet, theme, size, mood=""):
    name = "-".join(filter(None, (theme.mascot, mood)))
    return sheet.add(f"{name}_{size}", size, size, svg.symbol(name, size), centred=True)


def idling(sheet, theme, size, sequence, period, **common):
    """Stands on `at` and breathes; once in a period it blinks, and once it waves."""
    calm, blink, happy = (pose(sheet, theme, size, mood) for mood in ("", "blink", "happy"))
    frames = [(0, calm), (period * 0.3, blink), (period * 0.3 + 130, calm), (period * 0.62, happy),
              (period * 0.84, calm),
              (period, calm)]
    half_breaths = 2 * round(period / 1600)
    breathing = [(period * step / half_breaths, (0.98, 1.035) if step % 2 else 1, "inOutSine")
                 for step in range(half_breaths + 1)]
    body = flipbook(calm, at=(0, size * (0.5 - _FEET))).animate(sequence, frame=frames)
    return group(body, **common).animate(sequence, scale=breathing)
