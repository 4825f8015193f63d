"""A jar opens, swallows pieces between its back and its front, and is corked again."""

from builder.layout import group
from recipes.board import codes
from recipes.board.elements import jar_back, jar_cork, jar_front, standing
from recipes.ui.shapes import GOLD

from .particles import PLAY, Effects

CORK_SEAT = (0, -61)
CORK_ASIDE = (70, -84)
CORK_TILT = 40

# Over before the next piece drops, 334 ms later.
GULP = [(0, 1), (110, 1), (190, (1.12, 0.9), "outSine"), (300, 1, "outBack")]


def declare(res):
    fx = Effects(res)
    for colour in codes.COLOURS_AND_ANY:
        jar = codes.JAR + colour
        paint = codes.COLOURS.get(colour, GOLD)
        fx.declare(f"{jar}_open", _opening(fx, colour))
        fx.declare(f"{jar}_collect_back", standing(jar_back(res, colour)).animate(PLAY, scale=GULP))
        fx.declare(f"{jar}_collect_front", standing(jar_front(res, colour)).animate(PLAY, scale=GULP),
                   _cork(res, at=CORK_ASIDE, rotation=CORK_TILT),
                   group(fx.burst([fx.spark(paint)], 5, 100, 200, 70, size=0.7), at=(0, -50)))
        fx.declare(f"{jar}_close", _closing(fx, colour))


def _cork(res, **common):
    """Turns about its own middle."""
    return group(group(jar_cork(res), at=(0, -CORK_SEAT[1])), **common)


def _opening(fx, colour):
    """667 ms."""
    cork = _cork(fx.res).animate(
        PLAY, at=[(220, CORK_SEAT), (440, (30, -160), "outSine"), (667, CORK_ASIDE, "inOutSine")],
        rotation=[(220, 0), (667, 360 + CORK_TILT, "outSine")])
    jar = standing(jar_back(fx.res, colour), cork, jar_front(fx.res, colour)).animate(
        PLAY, scale=[(0, 1), (200, (1.14, 0.84), "outSine"), (300, (0.92, 1.12), "outSine"), (520, 1, "outBack")])
    return [jar, group(fx.burst([fx.bit("puff")], 5, 230, 380, 56, size=0.6, spin=40), at=(0, -72))]


def _closing(fx, colour):
    """367 ms."""
    cork = _cork(fx.res).animate(PLAY, at=[(0, CORK_ASIDE), (110, (0, -116), "outSine"), (190, CORK_SEAT, "inSine")],
                                 rotation=[(0, CORK_TILT), (130, 0)])
    return standing(jar_back(fx.res, colour), cork, jar_front(fx.res, colour)).animate(
        PLAY, scale=[(180, 1), (240, (1.12, 0.88), "outSine"), (367, 1, "outBack")])
