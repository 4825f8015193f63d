"""The edition's mascot as a living node."""

from builder import svg
from builder.layout import flipbook, group
from builder.motion import swing

_FEET = 146 / 156
"""How far down its drawing the mascot's feet are."""


def pose(sheet, edition, size, mood):
    name = edition.mascot_drawing(mood)
    return sheet.add(f"{name}_{size}", size, size, svg.symbol(name, size), centred=True)


def idling(sheet, edition, size, sequence, period, **common):
    """Stands on `at` and breathes; once in a period it blinks, and once it waves."""
    calm, blink, happy = (pose(sheet, edition, size, mood) for mood in ("calm", "blink", "happy"))
    frames = [(0, calm), (period * 0.3, blink), (period * 0.3 + 130, calm), (period * 0.62, happy),
              (period * 0.84, calm), (period, calm)]
    breathing = swing(period, 1, (0.98, 1.035), round(period / 1600))
    body = flipbook(calm, at=(0, size * (0.5 - _FEET))).animate(sequence, frame=frames)
    return group(body, **common).animate(sequence, scale=breathing)
