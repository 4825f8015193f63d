"""What stands on the trail: the level button, and the avatar of the player or of a friend. Sizes are map units."""

from builder import svg
from builder.bitmap_font import Lettering
from builder.layout import bitmap_label, group, sprite

from . import mascot

LEVEL_BUTTON = "ccb/map/itm_level.tui"

_BUTTON_ZOOM = 1.5
_BUTTON_MIDDLE = 7
"""The middle of the stump lies this far below the middle of its top."""
_STAR_SPOTS = ((-41, 47), (0, 60), (41, 47))
_PICTURE = 50
"""The side of a player's picture."""


def declare(res):
    sheet = res.sheet("images/map/markers.jsn", density=1, preload="map")
    res.layout(LEVEL_BUTTON, _level_button(res, sheet))
    res.layout("ccb/map/itm_man.tui", _avatar(sheet, res.edition), autoplay="loop", loops=0)


def _level_button(res, sheet):
    """A picture takes taps up to its edges, so all are cut close, and the shadow is left to the map's sections."""
    def picture(drawing, size, y=0, **common):
        image = sheet.add(drawing, size, size, svg.use(drawing, y=-y, scale=_BUTTON_ZOOM), centred=True)
        return sprite(image, **{"at": (0, y)} | common)

    def star_group(count):
        stars = [picture("won", 52, id=f"star{index}", at=spot) for index, spot in enumerate(_STAR_SPOTS[:count], 1)]
        return group(stars, id=f"grp_star_{count}", visible=False)

    halo = picture("level-halo", 168, _BUTTON_MIDDLE).animate(
        "loop", alpha=[(0, 0.55), (700, 1, "inOutSine"), (1400, 0.55, "inOutSine")],
        scale=[(0, 0.92), (700, 1, "inOutSine"), (1400, 0.92, "inOutSine")])
    digits = res.font("fonts/level_number.fnt", Lettering(45, outline="#5a2c10"), density=1)
    return group(
        picture("level-done", 126, _BUTTON_MIDDLE),
        group(halo, picture("level-now", 126, _BUTTON_MIDDLE), id="img_icon_flash", visible=False),
        picture("level-locked", 126, _BUTTON_MIDDLE, id="img_icon_gray", visible=False),
        bitmap_label("1", digits, id="lbl_title", at=(0, -2)),
        group([picture("unwon", 52, at=spot) for spot in _STAR_SPOTS], id="empty_stars"),
        [star_group(count) for count in (1, 2, 3)])


def _avatar(sheet, edition):
    """The mascot perches on the button's far rim. A player's picture, if there is one, covers the pennant's star."""
    pennant = sprite(sheet.add("pennant", 160, 300, svg.use("avatar-pennant"), centred=True))
    picture = group(id="icon", at=(40 - _PICTURE / 2, -104 - _PICTURE / 2))
    flag = group(pennant, picture, at=(40, -56), rotation=10).animate(
        "loop", rotation=[(0, 10), (2400, 15, "inOutSine"), (4800, 10, "inOutSine")])
    return group(flag, mascot.idling(sheet, edition, 168, "loop", 4800, at=(-8, -36)))
