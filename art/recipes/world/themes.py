"""What sets one edition's world apart from the other's."""

from dataclasses import dataclass

from . import regions
from .props import Prop


@dataclass(frozen=True)
class Sky:
    colours: tuple
    """From the zenith to the horizon."""
    clouds: str
    ranges: tuple
    """The colours of the far and the near heights on the horizon."""
    low_sun: bool = False
    starry: bool = False


@dataclass(frozen=True)
class Theme:
    dusk: bool
    """Lanterns and fireflies among rolling hills, or else butterflies below a lake and snowy peaks."""
    level_counts: tuple
    """The levels in each map section, from the bottom; the game's own table must agree."""
    regions: tuple
    trail: tuple
    """The trail's edge, surface and dots."""
    wayside: Prop
    shade: str
    """The darkest tone, for foregrounds and outlines."""
    backgrounds: tuple
    """A sky and the index of a region for each level background. The first sky is also the title's and the map's."""


_SUNSET = Sky(("#1a1748", "#38307c", "#2f6f94", "#e58a6c", "#ffd27a"), "#ffc4a8", ("#9a6490", "#54488a"), True, True)
_EMBER = Sky(("#2c1c50", "#6c3478", "#c8546c", "#f8945c", "#ffdc8c"), "#ffd0a0", ("#b8606c", "#74406c"), True)
_VIOLET = Sky(("#140f3c", "#2c2070", "#583c9c", "#a860b8", "#f0a0c8"), "#d8a8f0", ("#7850a8", "#443488"), starry=True)
_MOONLIT = Sky(("#0e1440", "#182c68", "#205088", "#3888a8", "#90d8c8"), "#a8d8e8", ("#38709c", "#244c80"), starry=True)
_ROSE = Sky(("#282060", "#584494", "#a868ac", "#f898a8", "#ffe0b8"), "#ffe0e0", ("#b878a8", "#6c5898"), True, True)
_FROST = Sky(("#101444", "#202c78", "#3458a4", "#58a8c0", "#c0f4dc"), "#d0e0ff", ("#8898d8", "#5060a8"), starry=True)

_NOON = Sky(("#3e9be8", "#62b6f0", "#8fd3f7", "#bce8fc", "#d8f3ff"), "#ffffff", ("#a9bcd9", "#5c9ca0"))
_MORNING = Sky(("#58a8e8", "#88c8f4", "#c0e4f8", "#ffecd8", "#fff4c8"), "#ffffff", ("#b8b8dc", "#70a8a8"))
_BREEZY = Sky(("#2c88e0", "#48a8ec", "#78ccf4", "#b0ecf4", "#e8fcf0"), "#ffffff", ("#98b4d8", "#488c8c"))
_GOLDEN = Sky(("#5898dc", "#90bce8", "#d8dce0", "#ffe4b0", "#ffd890"), "#fff6e0", ("#c0a8c4", "#a8906c"))
_CRISP = Sky(("#2c78d8", "#50a0ec", "#88c8f8", "#c8e8ff", "#ffffff"), "#ffffff", ("#b4c8ec", "#80a0cc"))

_THEMES = {
    "gloamfinch": Theme(
        True, (11, 13, 13, 12, 13, 12, 10, 12, 12, 11, 12, 11, 12, 12, 12, 12, 10, 0), regions.GLOAMFINCH,
        ("#a8703f", "#e8bd80", "#fff3d6"), Prop("lamp-post"), "#1a1748",
        ((_SUNSET, 0), (_EMBER, 1), (_VIOLET, 2), (_MOONLIT, 3), (_ROSE, 5), (_FROST, 7))),
    "tarnwhistle": Theme(
        False, (11, 12, 11, 13, 11, 11, 11, 10, 12, 12, 12, 12, 12, 12, 12, 14, 12, 0), regions.TARNWHISTLE,
        ("#b8905c", "#f6dfb0", "#ffffff"), Prop("waymark"), "#143a52",
        ((_NOON, 0), (_MORNING, 1), (_BREEZY, 3), (_GOLDEN, 4), (_MORNING, 5), (_CRISP, 7))),
}


def theme_of(res):
    return _THEMES[res.edition.name]
