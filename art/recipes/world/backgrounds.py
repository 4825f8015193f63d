"""The six level backgrounds. Their horizon lies in the gap between the goals and the board."""

from . import vista
from .themes import theme_of

_HORIZON = 304
_LANTERN_Y = 222


def declare(res):
    theme = theme_of(res)
    for number, (sky, region_index) in enumerate(theme.backgrounds, 1):
        region = theme.regions[region_index]
        drawing = vista.vista(theme, sky, region, _HORIZON)
        if theme.dusk:
            drawing += vista.canopy(_LANTERN_Y) + vista.fireflies(_HORIZON - 60)
        res.picture(f"images/bg/bg{number}.jpg", vista.WIDTH, vista.HEIGHT, drawing, quality=90)
