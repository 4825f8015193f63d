"""The pictures that the ad surfaces put together in code. Their texts are dark, so their grounds are paper."""

from builder import svg
from recipes.ui import shapes
from recipes.ui.shapes import GREEN, LIP, PURPLE, STONE, TEAL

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
        picture(f"ad_xbar/bg_xbar_{orientation}", *_bar(bar["xbar_width"], bar["xbar_height"]))
        picture(f"ad_xbar/mask_xbar_{orientation}", window[0] + 8, window[1] + 8,
                shapes.rounded(*window, 16, fill="#fff"))


def _buttons():
    """name -> (width, height, a function from whether it is pressed to its drawing)"""
    def knob(icon, canvas, tone=TEAL):
        return canvas, canvas, lambda pressed: shapes.knob(icon, canvas * 0.72, tone, pressed)

    def pill(caption, tone=GREEN):
        return 132, 68, lambda pressed: _captioned_pill(caption, tone, pressed)

    def app_button(pressed):
        shade = shapes.rounded(596, 112, 26, fill="#000", opacity=0.12) if pressed else ""
        return shapes.rounded(596, 110, 26, class_="wood") + shapes.card(582, 100, 20) + shade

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
        "bg_popup_rect": _page(),
        "spr_line": (640, 4, shapes.rounded(596, 3, 1.5, fill="$paper_line", opacity=0.3)),
        "point/bg_total_point": (200, 56, shapes.well(176, 44, x=10) + shapes.icon("coin", 54, x=-72)),
        "ad_more/spr_installed": (132, 68, _captioned_pill("Installed", STONE, pressed=True, size=23)),
        "ad_task/spr_task_vidoeads": task_icon("video"),
        "ad_task/spr_task_facebook": task_icon("friends"),
        "ad_xbar/bg_ad": (*_TILE_SIZE, shapes.card(_TILE_SIZE[0] - 8, _TILE_SIZE[1] - 4, 16)),
        "ad_embed/spr_frame": embedded(fill="none", stroke="url(#bevel)", stroke_width=6),
        "ad_embed/mask_embed": embedded(fill="#fff"),
    }


def _captioned_pill(caption, tone, pressed, size=27):
    baseline = size * 0.35 - LIP / 2 + (shapes.PRESSED_SINK if pressed else 0)
    return shapes.pill(132, 64, tone, pressed) + svg.text(caption, size, y=baseline, outline=tone.line)


def _page():
    """Paper between two posts under a wooden bar, for a nine-slice with insets of 100."""
    paper = shapes.rounded(300, 240, 0, y=40, class_="card")
    posts = "".join(shapes.rounded(40, 320, 0, x=side * 158, fill="$wood", stroke="$wood_line", stroke_width=3)
                    + shapes.rounded(4, 320, 0, x=side * 135, fill="$paper_line", opacity=0.2) for side in (-1, 1))
    bar = (shapes.rounded(340, 120, 0, y=-112, class_="wood") + shapes.rounded(340, 116, 0, y=-112, fill="url(#grain)")
           + shapes.rounded(340, 3, 0, y=-58, fill="#fff", opacity=0.25))
    return 300, 300, paper + posts + bar + shapes.corner_leaves(124, 122)


def _bar(width, height):
    return width, height, (shapes.rounded(width - 4, height - 4, 26, class_="wood")
                           + shapes.rounded(width - 14, height - 14, 21, fill="url(#grain)", stroke="url(#bevel)",
                                            stroke_width=4))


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
