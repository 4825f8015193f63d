"""What stands on the trail: the level button, and the avatar of the player or of a friend. Sizes are map units."""

from builder import svg
from builder.bitmap_font import Lettering
from builder.layout import bitmap_label, group, sprite

from . import mascot
from .planting import ZOOM
from .themes import theme_of

LEVEL_BUTTON = "ccb/map/itm_level.tui"

_STAR_SPOTS = ((-44, 50), (0, 64), (44, 50))
_PICTURE = 50
"""The side of a player's picture."""


def declare(res):
    sheet = res.sheet("images/map/markers.jsn", density=1, preload="map")
    res.layout(LEVEL_BUTTON, _level_button(res, sheet))
    res.layout("ccb/map/itm_man.tui", _avatar(sheet, theme_of(res)), autoplay="loop", loops=0)


def _level_button(res, sheet):
    def frame(name, size, body):
        return sheet.add(name, size, size, svg.place(body, scale=ZOOM), centred=True)

    def star_group(count):
        stars = [sprite(frame("star", 60, svg.use("won")), id=f"star{index}", at=spot)
                 for index, spot in enumerate(_STAR_SPOTS[:count], 1)]
        return group(stars, id=f"grp_star_{count}", visible=False)

    glow = sprite(frame("glow", 260, svg.tag("circle", r=80, fill="url(#g-glow)"))).animate(
        "loop", alpha=[(0, 0.7), (700, 1, "inOutSine"), (1400, 0.7, "inOutSine")])
    ripple = sprite(frame("ripple", 180, svg.use("level-ripple")), at=(0, 8)).animate(
        "loop", scale=[(0, 0.8), (1400, 1.3, "outSine")], alpha=[(0, 1), (600, 1), (1400, 0)])
    no_stars = "".join(svg.use("unwon", x / ZOOM, y / ZOOM) for x, y in _STAR_SPOTS)
    digits = res.font("fonts/level_number.fnt", Lettering(48, outline="#5a2c10"), density=1)
    return group(
        sprite(frame("open", 184, svg.use("level-done"))),
        group(glow, ripple, sprite(frame("current", 184, svg.use("level-now"))), id="img_icon_flash", visible=False),
        sprite(frame("locked", 184, svg.use("level-locked")), id="img_icon_gray", visible=False),
        bitmap_label("1", digits, id="lbl_title", at=(0, -2)),
        sprite(frame("no_stars", 184, no_stars), id="empty_stars"),
        [star_group(count) for count in (1, 2, 3)], scale=0.94)


def _avatar(sheet, theme):
    """The mascot perches on the button's far rim. A player's picture, if there is one, covers the pennant's star."""
    pennant = sprite(sheet.add("pennant", 160, 300, svg.use("avatar-pennant"), centred=True))
    picture = group(id="icon", at=(40 - _PICTURE / 2, -104 - _PICTURE / 2))
    flag = group(pennant, picture, at=(40, -56), rotation=10).animate(
        "loop", rotation=[(0, 10), (2400, 15, "inOutSine"), (4800, 10, "inOutSine")])
    return group(flag, mascot.idling(sheet, theme, 168, "loop", 4800, at=(-8, -36)))
