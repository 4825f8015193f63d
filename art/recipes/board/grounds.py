"""The layouts below ccb/frames/: what lies under a cell's piece, and the net over it."""

from builder import svg
from builder.layout import group, sprite

from . import codes, pictures
from .pictures import board_frame, whole


def declare(res):
    _frame(res, codes.MUD, sprite(board_frame(res, "mud", whole("ground-mud"))))
    _frame(res, codes.POOL, sprite(board_frame(res, "pool", whole("ground-pool"))), _ripple(res))
    _frame(res, "net", sprite(net(res)))
    for colour in codes.COLOURS_AND_ANY:
        _frame(res, codes.FIELD + colour, sprite(board_frame(res, f"field_{colour}", _field(colour))))


def net(res):
    return board_frame(res, "net", whole("overlay-net"))


def _frame(res, name, *children):
    res.layout(f"ccb/frames/frame_{name}.tui", group(*children), autoplay="default")


def _ripple(res):
    ring = board_frame(res, "ripple", svg.tag("circle", r=70, fill="none", stroke="#dff8ff", stroke_width=4))
    return sprite(ring, alpha=0).animate("default", scale=[(0, 0.6), (2000, 1, "outSine")],
                                         alpha=[(0, 0), (600, 0.7), (2000, 0), (2800, 0)])


def _field(colour):
    """Moss. One that takes a single colour is hemmed in it and shows its piece in two corners."""
    if colour == codes.ANY_COLOUR:
        return whole("ground-field")
    hem = svg.tag("rect", x=-69, y=-69, width=138, height=138, rx=18, fill="none", stroke=codes.COLOURS[colour],
                  stroke_width=10)
    return whole("ground-field") + hem + pictures.emblem(colour, 42, -56, -55) + pictures.emblem(colour, 42, 56, 56)
