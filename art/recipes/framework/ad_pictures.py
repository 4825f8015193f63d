"""The pictures that the ad surfaces put together in code. Their texts are white, so their grounds are dark."""

from builder import svg

from ..ui import shapes
from ..ui.shapes import GREEN, LIP, PURPLE, STONE, TEAL

_APP_ICON = 96
_TILE_SIZE = (240, 110)
_BAR_MARGIN = 14
_MORE_BUTTON = 112
_TILES_IN_BAR = {"p": 2, "l": 3}  # by orientation


def declare(res):
    def picture(name, width, height, body):
        res.picture(f"quorvane/images/{name}.png", width, height, body, centred=True)

    for name, (width, height, draw) in _buttons().items():
        picture(name, width, height, draw(False))
        picture(f"{name}_o", width, height, draw(True))
    for name, drawing in _pictures().items():
        picture(name, *drawing)
    for orientation, tiles in _TILES_IN_BAR.items():
        bar = _bar_geometry(tiles)
        window = (bar["xbar_content_width"], bar["xbar_content_height"])
        res.json(f"quorvane/images/ad_xbar/xbar_cfg_{orientation}.jsn", bar)
        picture(f"ad_xbar/bg_xbar_{orientation}", *_framed(bar["xbar_width"], bar["xbar_height"], 26, border=8))
        picture(f"ad_xbar/mask_xbar_{orientation}", window[0] + 8, window[1] + 8,
                shapes.rounded(*window, 16, fill="#fff"))


def _buttons():
    """name -> (width, height, a function from whether it is pressed to its drawing)"""
    def knob(icon, canvas, tone=TEAL):
        return canvas, canvas, lambda pressed: shapes.knob(icon, canvas * 0.72, tone, pressed)

    def pill(caption, tone=GREEN):
        return 132, 68, lambda pressed: _captioned_pill(caption, tone, pressed)

    def app_button(pressed):
        return shapes.rounded(596, 112, 22, fill="$board_dark" if pressed else "$board_light", stroke="url(#bevel)",
                              stroke_width=4)

    return {
        **{f"{surface}/btn_close": knob("close", 96)
           for surface in ("ad_screen", "ad_task", "ad_more", "scn_complete")},
        "ad_corner/btn_corner": knob("apps", 104, PURPLE),
        "ad_xbar/btn_more": knob("apps", _MORE_BUTTON, PURPLE),
        "ad_more/btn_item": pill(""),
        "ad_task/btn_free": pill("Free"),
        "ad_task/btn_play": pill("Watch"),
        "ad_task/btn_rate": pill("Rate"),
        "ad_task/btn_share": pill("Share", TEAL),
        "scn_complete/btn_ad": (600, 116, app_button),
    }


def _pictures():
    """name -> (width, height, drawing)"""
    def task_icon(icon):
        tile = shapes.rounded(_APP_ICON - 4, _APP_ICON - 4, 20, fill="url(#alt)", stroke=TEAL.line, stroke_width=3)
        return _APP_ICON, _APP_ICON, tile + shapes.icon(icon, 72)

    def embedded(**paint):
        """The frame and the mask are centred on the top-left corner of the app's picture."""
        canvas = 2 * _APP_ICON + 16
        return canvas, canvas, shapes.rounded(_APP_ICON, _APP_ICON, 18, _APP_ICON / 2, _APP_ICON / 2, **paint)

    return {
        "bg_popup_rect": _framed(300, 300, 30, border=10),
        "spr_line": (64, 4, shapes.rounded(64, 4, 0, fill="$well_line", opacity=0.3)),
        "point/bg_total_point": (200, 56, shapes.well(176, 44, x=10) + shapes.icon("coin", 54, x=-72)),
        "ad_more/spr_installed": (132, 68, _captioned_pill("Installed", STONE, pressed=True, size=23)),
        "ad_task/spr_task_vidoeads": task_icon("video"),
        "ad_task/spr_task_facebook": task_icon("friends"),
        "ad_xbar/bg_ad": (*_TILE_SIZE, shapes.rounded(_TILE_SIZE[0] - 6, _TILE_SIZE[1] - 4, 16, fill="$board_light")),
        "ad_embed/spr_frame": embedded(fill="none", stroke="url(#bevel)", stroke_width=6),
        "ad_embed/mask_embed": embedded(fill="#fff"),
    }


def _captioned_pill(caption, tone, pressed, size=27):
    baseline = size * 0.35 - LIP / 2 + (shapes.PRESSED_SINK if pressed else 0)
    return shapes.pill(132, 64, tone, pressed) + svg.text(caption, size, y=baseline, outline=tone.line)


def _framed(width, height, radius, border):
    """A dark ground in a rim of plain wood, which stretches well."""
    rim = shapes.rounded(width - 4, height - 4, radius, class_="wood")
    ground = shapes.rounded(width - 4 - 2 * border, height - 4 - 2 * border, radius - border, fill="$board_dark",
                            stroke="$wood_line", stroke_width=2)
    return width, height, rim + ground


def _bar_geometry(tiles):
    tile_width, tile_height = _TILE_SIZE
    window = tiles * tile_width
    width, height = window + _MORE_BUTTON + 2 * _BAR_MARGIN, tile_height + 2 * _BAR_MARGIN
    geometry = {
        "width": width, "height": height, "bottom_space": 10, "show_num": tiles,
        "morebtn_x": width - _BAR_MARGIN - _MORE_BUTTON // 2, "morebtn_y": height // 2,
        "content_x": _BAR_MARGIN, "content_y": _BAR_MARGIN, "content_width": window, "content_height": tile_height,
        "ad_width": tile_width, "ad_y": tile_height // 2, "icon_x": 10, "icon_y": tile_height // 2,
        "title_x": _APP_ICON + 18, "title_y": tile_height // 2, "title_width": tile_width - _APP_ICON - 26,
    }
    return {f"xbar_{key}": value for key, value in geometry.items()}
