"""Decides where everything beside the trail stands, in map units. The same edition always gets the same map."""

import random
from collections import defaultdict
from dataclasses import dataclass

import numpy

from . import trail
from .props import Prop
from .trail import SECTION, SECTIONS

ZOOM = 1.6
"""Map units to one unit of the drawings."""
LAND_TOP = 640
"""Above this, in the last section, lies the view."""

_BUTTON_REACH = 78
_BROOK_REACH = 66
_APART = 230
"""The least distance between two of a kind, trees excepted."""
_SIGHT_SCALES = (1.05, 0.95, 0.85, 0.75, 0.65, 0.55)


@dataclass(frozen=True)
class Placed:
    prop: Prop
    x: float
    y: float
    scale: float = 1
    mirrored: bool = False
    caption: str = ""

    @property
    def box(self):
        """Left, top, right and bottom."""
        size = self.scale * ZOOM
        half = self.prop.half_width * size
        return self.x - half, self.y - self.prop.height * size, self.x + half, self.y + self.prop.depth * size


def plant(theme, bends, spots):
    """Everything on the map, from the back to the front. `spots` are the level buttons' places."""
    garden = _Garden(bends, spots)
    sections = [(trail.section_top(section), theme.regions[section // 2]) for section in range(SECTIONS)]
    for section, (top, region) in enumerate(sections[:-1]):
        grandest, *others = region.sights[section % 2]
        garden.show(grandest, top)
        if section % 2 == 0:
            garden.show(Prop("signboard"), top + SECTION * 0.45, SECTION * 0.55, region.name)
        for sight in others:
            garden.show(sight, top)
    last = bends[-1]
    garden.crown(theme.regions[-1].sights[-1][0], last.x + last.shift, last.y - last.rise + 14)
    for top, region in sections:
        garden.scatter([theme.wayside], top, 2 if theme.dusk else 1, near_trail=True, prized=True)
        garden.scatter(region.creatures, top, 2, prized=True)
    for top, region in sections:
        garden.scatter(region.trees, top, 20, at_sides=True)
        garden.scatter(region.trees, top, 2)
        garden.scatter(region.undergrowth, top, 13)
        garden.scatter(region.cover, top, 26)
    return sorted(garden.placed, key=lambda placed: placed.y)


class _Garden:
    def __init__(self, bends, spots):
        self.placed = []
        self._places = defaultdict(list)
        self._chance = random.Random(7)
        discs = [(x, y, trail.HALF_WIDTH + 6) for bend in bends for x, y in bend.points()[::2]]
        discs += [(x, y + 12, _BUTTON_REACH) for x, y in spots]
        discs += [(x, bend.middle[1], _BROOK_REACH) for bend in bends if bend.is_bridge
                  for x in range(0, SECTION + 40, 40)]
        self._discs = numpy.array(discs)
        self._prized = numpy.empty((0, 4))
        self._feet = numpy.empty((0, 3))

    def show(self, prop, top, height=SECTION, caption=""):
        """Gives a landmark the roomiest place in a band of the map, as large as it fits."""
        for scale in _SIGHT_SCALES:
            left, above, right, below = Placed(prop, 0, 0, scale).box
            x, y = (axis.ravel() for axis in numpy.meshgrid(numpy.arange(16 - left, SECTION - 16 - right, 20),
                                                            numpy.arange(top + 4 - above, top + height - 24 - below,
                                                                         20)))
            boxes = numpy.stack([x + left * 0.85, y + above * 0.9, x + right * 0.85, y + below], axis=1)
            room = numpy.where(self._hides_prized(boxes), -1, self._room(boxes))
            best = room.argmax()
            if room[best] > 0:
                return self._add(Placed(prop, float(x[best]), float(y[best]), scale, caption=caption), prized=True)
        raise ValueError(f"there is no room for the {prop.drawing} at {top} on the map")

    def crown(self, prop, x, y):
        self._add(Placed(prop, x, y, 1.1), prized=True)

    def scatter(self, kinds, top, count, at_sides=False, near_trail=False, prized=False):
        """Tries for `count` of them in a section. What is `prized` is never hidden by what comes later."""
        chance = self._chance
        first = chance.randrange(len(kinds))
        for index in range(count):
            prop = kinds[(first + index) % len(kinds)]
            for _ in range(30):
                x = chance.triangular(-30, 230, 0) if at_sides else chance.uniform(50, SECTION - 50)
                candidate = Placed(prop, round(chance.choice((x, SECTION - x))),
                                   round(top + chance.uniform(0, SECTION)),
                                   round(chance.uniform(0.85, 1.12), 2), chance.random() < 0.5 and prized)
                if self._fits(candidate, near_trail, _APART * (2 if prized else 0 if at_sides else 1)):
                    self._add(candidate, prized)
                    break

    def _fits(self, candidate, near_trail, apart):
        left, top, right, bottom = candidate.box
        if candidate.y < LAND_TOP:
            return False
        x, y, reach = self._feet.T
        if (numpy.hypot(x - candidate.x, (y - candidate.y) * 1.15) < (reach + (right - left) / 2) * 0.68 + 10).any():
            return False
        if any(abs(x - candidate.x) + abs(y - candidate.y) < apart for x, y in self._places[candidate.prop]):
            return False
        slim = (right - left) * 0.12
        box = numpy.array([[left + slim, top + slim, right - slim, bottom]])
        room = self._room(box)[0]
        return 0 < room and (room < 16 or not near_trail) and not self._hides_prized(box, candidate.y)[0]

    def _room(self, boxes):
        """The distance from each box to the trail, its buttons and the brooks."""
        nearby = abs(self._discs[:, 1] - boxes[:, 1].mean()) < SECTION
        x, y, radius = self._discs[nearby].T
        left, top, right, bottom = boxes.T[:, :, None]
        return (numpy.hypot(x - x.clip(left, right), y - y.clip(top, bottom)) - radius).min(axis=1)

    def _hides_prized(self, boxes, foot=numpy.inf):
        """Something whose `foot` is at the very top of a prized thing stands behind it, and hides nothing."""
        left, top, right, bottom = boxes.T[:, :, None]
        its_left, its_top, its_right, its_bottom = self._prized.T
        overlaps = (left < its_right) & (its_left < right) & (top < its_bottom) & (its_top < bottom)
        return (overlaps & (foot > its_top + (its_bottom - its_top) / 8)).any(axis=1)

    def _add(self, placed, prized):
        self.placed.append(placed)
        self._places[placed.prop].append((placed.x, placed.y))
        left, _, right, _ = placed.box
        self._feet = numpy.vstack([self._feet, (placed.x, placed.y, (right - left) / 2)])
        if prized:
            self._prized = numpy.vstack([self._prized, placed.box])
