"""A landscape that fills the screen, as one SVG fragment: the level backgrounds, the title and the loading scene."""

import random

from builder.svg import place, tag, use

from . import terrain

WIDTH, HEIGHT = 768, 1136
"""Large enough for every content area."""


def vista(theme, sky, region, horizon, features=""):
    """Hills recede to the horizon between two woods. `features` stand in the clearing."""
    land = horizon + 44
    return "".join([terrain.skyline(theme, sky, WIDTH, horizon), _hills(sky, region, land), _woods(region, land),
                    features, _foreground(theme, region), _vignette(theme)])


def canopy(lantern_y):
    """Dark boughs that hang into the top corners, each with a lantern."""
    boughs = [use("thicket", x, y, scale=size, color="#23306a")
              for x, y, size in ((26, 168, 1), (200, 8, 1.2), (60, 70, 1.8))]
    lantern = (tag("path", d=f"M106 90V{lantern_y}", stroke="#3a1f14", stroke_width=3)
               + use("hung-lantern", 106, lantern_y, scale=1.6))
    corner = lantern + "".join(boughs)
    return corner + place(corner, x=WIDTH, y=-12, scale=(-1, 1))


def fireflies(top):
    chance = random.Random(3)
    return "".join(use("firefly", chance.uniform(20, WIDTH - 20), chance.uniform(top, HEIGHT),
                       scale=chance.uniform(0.6, 1.2))
                   for _ in range(26))


def _hills(sky, region, land):
    layers = []
    for share, haze, phase, swell in ((0, 0.4, 4.2, 10), (0.12, 0.12, 1.2, 18), (0.36, 0, 3.4, 26), (0.68, 0, 0.4, 28)):
        colours = tuple(terrain.blend(colour, sky.ranges[1], haze) for colour in region.ground)
        layers.append(place(terrain.hill(WIDTH, 330, colours, phase, swell), y=land + (HEIGHT - land) * share))
    return "".join(layers)


def _woods(region, land):
    """Things grow larger towards the viewer, and only the small ones stray from the sides."""
    chance = random.Random(region.name)
    rows = round((HEIGHT - land) / 62)
    placed = []
    for kinds, count, nearest, farthest in ((region.cover, rows * 2, 90, WIDTH / 2), (region.trees, rows, -10, 96),
                                            (region.undergrowth, rows // 2 + 1, 100, 190)):
        for index in range(2 * count):
            nearness = (index + chance.random()) / (2 * count)
            x, y = chance.uniform(nearest, farthest), land + 24 + (HEIGHT - land) * nearness ** 1.25
            placed.append((y, chance.choice(kinds).drawn(WIDTH - x if index % 2 else x, y, 0.6 + 0.75 * nearness)))
    return "".join(drawing for _, drawing in sorted(placed))


def _foreground(theme, region):
    colour = terrain.blend(region.ground[2], "#14486c" if theme.dusk else "#1c7850", 0.1 if region.snowy else 0.6)
    return "".join(use("thicket", x, HEIGHT + y, scale=size, color=colour) for x, y, size in
                   ((170, 10, 1.1), (590, 14, 1.2), (40, -30, 1.6), (736, -36, 1.7), (330, 30, 0.9)))


def _vignette(theme):
    stops = [tag("stop", offset=offset, stop_color=theme.shade, stop_opacity=opacity)
             for offset, opacity in ((0.5, 0), (1, 0.55 if theme.dusk else 0.16))]
    return (tag("radialGradient", *stops, id="dimming", r=0.75)
            + tag("rect", width=WIDTH, height=HEIGHT, fill="url(#dimming)"))
