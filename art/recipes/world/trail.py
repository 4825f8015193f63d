"""The trail's course through the map, in map units from the map's top-left corner.

It is laid from a few bends, each upright at both ends, so any two join smoothly and a handful of pictures serve
for the whole climb.
"""

from dataclasses import dataclass
from itertools import groupby

import numpy

from builder.svg import tag

SECTION = 1020
SECTIONS = 18
HALF_WIDTH = 48
OVERLAP = 3
"""How far a bend's picture runs on under its neighbour."""

_RISE = SECTION // 12
_FIRST_LANE, _LANE_GAP, _LAST_LANE = 210, 150, 4
_ROUNDNESS = 0.8
_SAMPLES = 40

# A route is a list of (lane reached, twelfths of a section climbed) from lane 0; it is mirrored when the trail
# arrives in the last lane. A step that stays in its lane is a bridge, or at the very start the way in.
_SWEEP = ((4, 4), (0, 4), (4, 4))
_HAIRPINS = ((4, 3), (1, 3), (4, 3), (0, 3))
_AMBLE = ((3, 4), (0, 4), (4, 4))
_DETOUR = ((4, 4), (1, 4), (4, 4))
_WIGGLE = ((4, 4), (2, 3), (3, 2), (0, 3))
_HIGH_BRIDGE = ((4, 4), (0, 3), (0, 2), (4, 3))
_LOW_BRIDGE = ((4, 3), (4, 2), (0, 3), (4, 4))
_WAY_IN = ((0, 1), (4, 3), (0, 4), (4, 4))
_WAY_OUT = ((2, 3),)
_ROUTES = (_WAY_IN, _SWEEP, _DETOUR, _SWEEP, _AMBLE, _WIGGLE, _HIGH_BRIDGE, _LOW_BRIDGE, _DETOUR, _HAIRPINS,
           _AMBLE, _HIGH_BRIDGE, _SWEEP, _LOW_BRIDGE, _DETOUR, _SWEEP, _AMBLE, _WAY_OUT)


@dataclass(frozen=True)
class Bend:
    section: int
    """Counted from 0 at the bottom."""
    x: int
    y: int
    """Where it starts, at its lower end."""
    shift: int
    rise: int

    @property
    def middle(self):
        return self.x + self.shift / 2, self.y - self.rise / 2

    @property
    def is_bridge(self):
        return self.shift == 0 and self.section > 0

    def points(self):
        t = numpy.linspace(0, 1, _SAMPLES)[:, None]
        a, b, c, d = numpy.array(_controls(self.shift, self.rise))
        return self.middle + (1 - t) ** 3 * a + 3 * (1 - t) ** 2 * t * b + 3 * (1 - t) * t ** 2 * c + t ** 3 * d


def section_top(section):
    return (SECTIONS - 1 - section) * SECTION


def bends():
    course, lane, y = [], 0, SECTIONS * SECTION
    for section, route in enumerate(_ROUTES):
        mirrored = lane == _LAST_LANE
        for target, twelfths in route:
            target = _LAST_LANE - target if mirrored else target
            course.append(Bend(section, _FIRST_LANE + lane * _LANE_GAP, y, (target - lane) * _LANE_GAP,
                               twelfths * _RISE))
            lane, y = target, y - twelfths * _RISE
    return course


def level_spots(section_bends, count):
    """`count` places, evenly spaced along a section's bends and clear of its bridge."""
    stretches = [numpy.concatenate([bend.points() for bend in run])
                 for winding, run in groupby(section_bends, lambda bend: bend.shift != 0) if winding]
    distances = [_distances(stretch) for stretch in stretches]
    lengths = numpy.cumsum([0] + [distance[-1] for distance in distances])
    shares = numpy.diff(numpy.round(lengths / lengths[-1] * count)).astype(int)
    return [spot for stretch, share in zip(stretches, shares) for spot in _spread(stretch, share)]


def bend_drawing(shift, rise, colours):
    """A bend about its middle."""
    edge, surface, dots = colours
    (x0, y0), *rest = _controls(shift, rise)
    curve = "C" + " ".join(f"{x:g} {y:g}" for x, y in rest)
    exact, longer = f"M{x0:g} {y0:g}{curve}", f"M{x0:g} {y0 + 3 * OVERLAP:g}V{y0:g}{curve}v{-3 * OVERLAP}"
    points = Bend(0, -shift / 2, rise / 2, shift, rise).points()
    length = _distances(points)[-1]
    grit = numpy.array(_spread(points, round(length / 30)))
    grit += numpy.random.RandomState(shift + rise).uniform(-27, 27, grit.shape)
    return "".join([
        tag("g", tag("path", d=exact, stroke="#10304e", stroke_width=2 * HALF_WIDTH + 20, opacity=0.24),
            tag("path", d=longer, stroke=edge, stroke_width=2 * HALF_WIDTH),
            tag("path", d=longer, stroke=surface, stroke_width=2 * HALF_WIDTH - 13, transform="translate(0 -4)"),
            fill="none", stroke_linecap="butt"),
        *(tag("ellipse", cx=x, cy=y, rx=3 + index % 3 * 2, ry=2 + index % 3, fill=edge, opacity=0.25)
          for index, (x, y) in enumerate(grit)),
        *(tag("circle", cx=x, cy=y - 3, r=6, fill=dots) for x, y in _spread(points, round(length / 32)))])


def _controls(shift, rise):
    pull = rise * _ROUNDNESS
    return [(-shift / 2, rise / 2), (-shift / 2, rise / 2 - pull), (shift / 2, pull - rise / 2), (shift / 2, -rise / 2)]


def _distances(points):
    return numpy.concatenate([[0], numpy.cumsum(numpy.hypot(*numpy.diff(points, axis=0).T))])


def _spread(points, count):
    """Even steps along a line, with half a step left at each end."""
    distances = _distances(points)
    marks = (numpy.arange(count) + 0.5) / max(count, 1) * distances[-1]
    return list(zip(*(numpy.interp(marks, distances, axis).tolist() for axis in points.T)))
