"""The small, endless movements that keep a landscape alive. All share one sequence, and end where they began."""

import math

from builder import motion, svg
from builder.layout import group, sprite

SEQUENCE = "loop"
PERIOD = 8000

_BUTTERFLY_COLOURS = ("#ff82c2", "#ffcd2a", "#ffffff")


def swing(first, second, times):
    """A track that goes there and back `times` in a period."""
    return motion.swing(PERIOD, first, second, times)


def _wander(x, y, reach, chance):
    """A lazy figure of eight."""
    phase, steps = chance.uniform(0, math.tau), 16
    turns = [phase + math.tau * step / steps for step in range(steps + 1)]
    return [(PERIOD * step / steps, (x + reach * math.sin(turn), y + reach * 0.45 * math.sin(2 * turn)))
            for step, turn in enumerate(turns)]


def flier(sheet, theme, x, y, chance, size=1):
    """A firefly at dusk, a butterfly by day."""
    if theme.dusk:
        node = sprite(sheet.add("firefly", 64, 64, svg.use("firefly", scale=1.8), centred=True), scale=size)
        node.animate(SEQUENCE, alpha=swing(*chance.sample((1, 0.2), 2), chance.randint(2, 4)))
    else:
        colour = chance.choice(_BUTTERFLY_COLOURS)
        drawing = svg.use("meadow-butterfly", scale=1.6, color=colour)
        node = sprite(sheet.add(f"butterfly_{colour[1:]}", 52, 40, drawing, centred=True), scale=size,
                      rotation=chance.randint(-30, 30))
        node.animate(SEQUENCE, scale=swing(size, (size * 0.35, size), chance.randint(13, 17)))
    path = _wander(x, y, chance.uniform(30, 60) * size, chance)
    node.at = path[0][1]
    return node.animate(SEQUENCE, at=path)


def snowflake(sheet, x, y, chance):
    """Fades in, sinks for half a period and melts away."""
    image = sheet.add("snowflake", 16, 16, svg.tag("circle", r=6, fill="#fff"), centred=True)
    start = chance.uniform(1, PERIOD / 2 - 1)
    end = start + PERIOD / 2
    return sprite(image, at=(x, y - 80), alpha=0, scale=chance.uniform(0.7, 1.2)).animate(
        SEQUENCE, at=[(0, (x, y - 80)), (start, (x, y - 80)), (end, (x + 30, y + 80))],
        alpha=[(0, 0), (start, 0), (start + 600, 1), (end - 600, 1), (end, 0), (PERIOD, 0)])


def moving_part(sheet, drawing, zoom):
    """What moves on the landmark of that name, about the landmark's foot; None if nothing does."""
    if drawing not in _MOVING_PARTS:
        return None
    part, canvas, (x, y), tracks = _MOVING_PARTS[drawing]
    side = 2 * round(canvas * zoom / 2)
    image = sheet.add(part, side, side, svg.use(part, scale=zoom), centred=True)
    return group(sprite(image).animate(SEQUENCE, **tracks), at=(x * zoom, y * zoom))


# Landmark -> the part's drawing, the size of its picture, its place and its tracks.
_MOVING_PARTS = {
    "windmill": ("mill-sails", 176, (0, -112), {"rotation": [(0, 0), (PERIOD, 360)]}),
    "camp": ("camp-flame", 88, (68, 14), {"scale": swing((1.05, 0.9), (0.92, 1.12), 12)}),
    "jetty-pond": ("sailing-boat", 156, (14, 12), {"rotation": swing(-4, 4, 3), "at": swing((-12, 0), (16, 2), 1)}),
    "lily-pond": ("duck", 64, (20, 8), {"rotation": swing(-4, 5, 5), "at": swing((-26, 0), (22, -4), 1)}),
}
