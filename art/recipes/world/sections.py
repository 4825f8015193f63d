"""The map's eighteen sections and its cover, composed from two sheets.

Sections are built in no fixed order, so each clips itself, and whatever straddles a border is in both.
"""

import random

from builder import svg
from builder.layout import container, group, nested, sprite

from . import ambience, planting, terrain, trail
from .markers import LEVEL_BUTTON
from .planting import LAND_TOP, ZOOM
from .themes import theme_of
from .trail import SECTION, SECTIONS

_MAP_HEIGHT = SECTIONS * SECTION
_SEAM = 4
"""Neighbours overlap by this much, lest rounding open a line between them."""
_GLOW_MARGIN = 44
"""What shadows and glows add to a prop's extent, in the drawing's units."""
_HILL_WIDTH, _HILL_HEIGHT = 1400, 480
_HILL_SPACING = SECTION // 3
_HILL_STRETCH = 2
"""Hills are soft enough to be stored at half size."""
_LANDMARK_AREA = 120_000
_SWAYING = {"broadleaf", "apple-tree", "blossom-tree", "birch", "willow", "reeds", "lupins", "fern"}


def declare(res):
    theme = theme_of(res)
    bends = trail.bends()
    spots = [trail.level_spots([bend for bend in bends if bend.section == section], count)
             for section, count in enumerate(theme.level_counts)]
    all_spots = [spot for section in spots for spot in section]
    scenery = planting.plant(theme, bends, all_spots)
    painter = _Painter(res, theme)
    for section in range(SECTIONS):
        top = trail.section_top(section)
        landscape = group(painter.ground(top), painter.trail(bends, top), painter.shadows(all_spots, top),
                          painter.scenery(scenery, top), painter.air(section, top),
                          at=(-SECTION / 2, -SECTION / 2 - top))
        # The map view scrolls to a button's own position, so that must count from the section's corner.
        levels = group([nested(LEVEL_BUTTON, at=(round(x), round(y - top))) for x, y in spots[section]],
                       id="itm_levels", at=(-SECTION / 2, -SECTION / 2))
        res.layout(f"ccb/map/map_grid_{section + 1}.tui",
                   group(container((SECTION + _SEAM, SECTION + _SEAM), landscape), levels),
                   autoplay=ambience.SEQUENCE, loops=0)
    res.layout("ccb/map/map_cover.tui", painter.cover())


def _meets(top, upper, lower):
    return upper < top + SECTION + _SEAM and lower > top - _SEAM


class _Painter:
    """Turns the plan into nodes, placed in the coordinates of the whole map."""

    def __init__(self, res, theme):
        self._res = res
        self._theme = theme
        self._land = res.sheet("images/map/land.jsn", density=1, preload="map")
        self._props = res.sheet("images/map/props.jsn", density=1, preload="map")

    def ground(self, top):
        nodes = [self._view()] if top == 0 else []
        for crest in range(LAND_TOP - 60, _MAP_HEIGHT, _HILL_SPACING):
            upper = crest - terrain.HILL_SWELL * ZOOM - 16
            if _meets(top, upper, upper + _HILL_HEIGHT):
                nodes.append(self._hill(crest, upper))
        return nodes

    def trail(self, bends, top):
        near = [bend for bend in bends if _meets(top, bend.y - bend.rise, bend.y)]
        bridges = [bend.middle for bend in near if bend.is_bridge]
        brook = self._land.add("brook", SECTION + 2 * _SEAM, 160, svg.use("brook", scale=ZOOM, color="$water"),
                               centred=True)
        bridge = self._props.add("footbridge", 180, 240, svg.use("footbridge", scale=ZOOM), centred=True)
        return [[sprite(brook, at=(SECTION / 2, y)) for _, y in bridges], [self._bend(bend) for bend in near],
                [sprite(bridge, at=middle) for middle in bridges]]

    def shadows(self, spots, top):
        """Under the level buttons."""
        image = self._props.add("level_shadow", 180, 180, svg.use("level-shadow", scale=ZOOM), centred=True)
        return [sprite(image, at=(x, y)) for x, y in spots if _meets(top, y, y + image.height / 2)]

    def scenery(self, scenery, top):
        margin = _GLOW_MARGIN * ZOOM
        return [self._prop(placed, top) for placed in scenery
                if _meets(top, placed.box[1] - margin, placed.box[3] + margin)]

    def air(self, section, top):
        chance = random.Random(section)
        snowy = self._theme.regions[section // 2].snowy
        count = 14 if snowy else 9 if self._theme.dusk else 3
        spots = [(chance.uniform(60, SECTION - 60), max(top + chance.uniform(90, SECTION - 90), LAND_TOP))
                 for _ in range(count)]
        if snowy:
            return [ambience.snowflake(self._props, x, y, chance) for x, y in spots]
        return [ambience.flier(self._props, self._theme, x, y, chance) for x, y in spots]

    def cover(self):
        """Shade down both sides, which draws the eye to the trail."""
        strength, width, height = 0.5 if self._theme.dusk else 0.2, 130, 8
        stops = [svg.tag("stop", offset=offset, stop_color=self._theme.shade, stop_opacity=strength * share)
                 for offset, share in ((0, 1), (0.45, 0.32), (1, 0))]
        drawing = (svg.tag("linearGradient", *stops, id="side")
                   + svg.tag("rect", width=width, height=height, fill="url(#side)"))
        shade = self._land.add("side_shade", width, height, drawing, trim=False)
        return group(sprite(shade, at=(x, _MAP_HEIGHT / 2), scale=(facing, _MAP_HEIGHT / height))
                     for x, facing in ((width / 2, 1), (SECTION - width / 2, -1)))

    def _own_sheet(self, name):
        """For a large frame: small sheets waste no room, and are decoded side by side."""
        return self._res.sheet(f"images/map/{name}.jsn", density=1)

    def _view(self):
        theme, height = self._theme, LAND_TOP + 10
        drawing = terrain.skyline(theme, theme.backgrounds[0][0], round(SECTION / ZOOM) + 1, (LAND_TOP - 150) / ZOOM)
        picture = self._res.picture("images/map/view.jpg", SECTION, height, svg.place(drawing, scale=ZOOM), quality=92)
        return sprite(picture, at=(SECTION / 2, height / 2))

    def _hill(self, crest, upper):
        index = (SECTIONS - 1 - min(crest + _HILL_SPACING // 2, _MAP_HEIGHT - 1) // SECTION) // 2
        drawing = terrain.hill(round(_HILL_WIDTH / ZOOM), round(_HILL_HEIGHT / ZOOM), self._theme.regions[index].ground)
        image = self._land.add(f"hill_{index}", _HILL_WIDTH // _HILL_STRETCH, _HILL_HEIGHT // _HILL_STRETCH,
                               svg.place(drawing, y=round(crest - upper) / _HILL_STRETCH, scale=ZOOM / _HILL_STRETCH))
        chance = random.Random(crest)
        slack = (_HILL_WIDTH - SECTION) // 2 - 2 * _SEAM
        return sprite(image, at=(SECTION / 2 + chance.randint(-slack, slack), upper + _HILL_HEIGHT / 2),
                      scale=(_HILL_STRETCH * chance.choice((1, -1)), _HILL_STRETCH))

    def _bend(self, bend):
        shift = abs(bend.shift)
        name = f"bend_{shift}_{bend.rise}"
        image = self._own_sheet(name).add(name, shift + 2 * trail.HALF_WIDTH + 32, bend.rise + 2 * trail.OVERLAP,
                                          trail.bend_drawing(shift, bend.rise, self._theme.trail), centred=True)
        return sprite(image, at=bend.middle, scale=(-1 if bend.shift < 0 else 1, 1))

    def _prop(self, placed, top):
        prop = placed.prop
        name = "_".join([prop.drawing, prop.colour[1:], f"{prop.scale:g}", *placed.caption.lower().split()])
        caption = svg.text(placed.caption, 17.5 * ZOOM, y=-34 * ZOOM, outline="#5a2c10") if placed.caption else ""
        width, height = (2 * round((extent + _GLOW_MARGIN) * ZOOM) for extent in (prop.half_width, prop.height))
        sheet = self._own_sheet(name) if width * height > _LANDMARK_AREA else self._props
        image = sheet.add(name, width, height, prop.drawn(scale=ZOOM) + caption, centred=True)
        placing = {"at": (placed.x, placed.y), "scale": (-placed.scale if placed.mirrored else placed.scale,
                                                         placed.scale)}
        if part := ambience.moving_part(self._props, prop.drawing, ZOOM):
            return group(sprite(image), part, **placing)
        node = sprite(image, **placing)
        wholly_here = top + _SEAM < placed.box[1] and placed.box[3] < top + SECTION - _SEAM
        if wholly_here and prop.drawing in _SWAYING and placed.y % 2:
            node.animate(ambience.SEQUENCE, rotation=ambience.swing(-1.4, 1.4, 1 + placed.x % 2))
        return node
