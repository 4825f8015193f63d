"""The map scene's controls: the top bar, the corner buttons, the settings drawer and the main menu."""

from builder import svg
from builder.layout import FULL, box, button, group, nested, percent, pin, rect, screen
from recipes.ui.kit import Kit
from recipes.ui.shapes import GREEN, PURPLE, RED, STONE, TEAL

from .themes import theme_of
from .title import title_picture, version_corner

_DRAWER = "ccb/map/itm_settings.tui"
_KNOB = 84
_CORNER = 56
"""From the screen's edges to the middle of a corner button."""
_DRAWER_STEP = 94
_BAR_WIDTH = 840
_BAR_ROW = 44


def declare(res):
    kit = Kit(res, "images/map/chrome.jsn")
    res.layout(_DRAWER, _drawer(kit))
    # The scene bounces the friends button only if the layout has a "loop".
    res.layout("ccb/map/scn_map.tui", screen(
        box(FULL, id="lay_mapview"), _top_bar(kit), _side_buttons(kit), _banner(kit), _main_menu(res, kit),
        nested(_DRAWER, id="itm_settings", contentsize=list(FULL.values), anchor=(0, 1)),
        pin("bottom_left", kit.knob("btn_settings", "menu", size=_KNOB, at=(_CORNER, -_CORNER))),
        _veil("msk_mask", 0.01)), sequences=["loop"])


def _veil(id, alpha):
    return rect(FULL, "#000000", id=id, anchor=(0, 1), alpha=alpha, visible=False, touchable=True)


def _top_bar(kit):
    plus = kit.frame("plus", 72, 72, svg.use("plus"), trim=False)

    def counter(across, button_id, *children):
        more = button(plus, id=button_id, at=(93, _BAR_ROW), zoominontouch=True)
        return group(kit.well(204, 48, at=(14, _BAR_ROW)), children, more, at=percent(across, 0))

    return [
        pin("top", kit.plank(_BAR_WIDTH, 132, 30, id="spr_banner_mask", at=(0, 26))),
        counter(21.5, "btn_get_lives", kit.icon("heart", 72, at=(-86, _BAR_ROW + 2)),
                kit.title("5", 32, RED.line, id="lbl_live", at=(-86, _BAR_ROW - 1)),
                kit.figure("Full", id="lbl_live_time", at=(12, _BAR_ROW - 1))),
        counter(63.5, "btn_get_gold", kit.icon("coin", 68, at=(-86, _BAR_ROW)),
                kit.figure("0", id="lbl_gold", at=(10, _BAR_ROW - 1))),
        pin("top_right", kit.knob("btn_map_settings", "gear", size=68, at=(-50, _BAR_ROW - 1)),
            group(id="lay_morecorner", at=(-_CORNER, 156)))]


def _side_buttons(kit):
    mail_y = -_CORNER
    return pin("bottom_right", kit.knob("btn_facebook", "friends", size=_KNOB,
                                        at=(-_CORNER, mail_y - _DRAWER_STEP - 8)),
               kit.knob("btn_mail", "envelope", size=_KNOB, tone=PURPLE, at=(-_CORNER, mail_y)),
               kit.badge("0", "lbl_mail", id="lay_mail", at=(30 - _CORNER, mail_y - 30), visible=False))


def _banner(kit):
    """A title bar that the scene can slide in over the top bar."""
    return box(FULL, pin("top", kit.plank(_BAR_WIDTH, 132, 30, at=(0, 26)),
                         kit.title("Map", 40, id="lbl_maptitle", at=(0, _BAR_ROW)),
                         kit.title("Levels", 40, id="lbl_poptitle", at=(0, _BAR_ROW), visible=False),
                         kit.knob("btn_home", "home", size=68, at=(-270, _BAR_ROW)),
                         kit.knob("btn_close", "close", size=68, tone=RED, at=(270, _BAR_ROW), visible=False)),
               id="grp_banner", visible=False)


def _main_menu(res, kit):
    return box(FULL, pin("centre", title_picture(res),
                         kit.button("btn_play", "Play", size=(340, 104), tone=GREEN, font_size=54, at=(0, 292),
                                    breath=True),
                         kit.button("btn_fbconnect", "Connect", size=(260, 72), tone=TEAL, icon="friends",
                                    at=(0, 396))),
               version_corner(theme_of(res)), id="grp_mainmenu")


def _drawer(kit):
    def switch(row, *states):
        return [kit.knob(id, icons, size=76, tone=tone, at=(0, -row * _DRAWER_STEP), visible=index == 0)
                for index, (id, icons, tone) in enumerate(states)]

    height = 5 * _DRAWER_STEP
    opened, closed = (_CORNER, -_CORNER), (_CORNER, height - _CORNER)
    tray = group(kit.plank(height, 100, 46, id="btn_settings_mask", rotation=-90,
                           at=(0, 56 + height / 2 - 4.2 * _DRAWER_STEP)),
                 switch(1, ("btn_sound_on", "sound", TEAL), ("btn_sound_off", "sound off", STONE)),
                 switch(2, ("btn_music_on", "music", TEAL), ("btn_music_off", "music off", STONE)),
                 switch(3, ("btn_fb_login", "friends", TEAL), ("btn_fb_quit", "quit", RED)), at=closed, visible=False)
    tray.animate("show_settings", at=[(0, closed), (300, opened, "outBack")], visible=[0])
    tray.animate("hide_settings", at=[(0, opened), (200, closed, "inSine")], visible=[0, 200])
    veil = rect(FULL, "#000000", id="settings_mask", anchor=(0, 1), alpha=0.01, visible=False)
    veil.animate("show_settings", alpha=[(0, 0.01), (300, 0.35)], visible=[0])
    veil.animate("hide_settings", alpha=[(0, 0.35), (200, 0.01)], visible=[0, 200])
    return screen(veil, pin("bottom_left", tray))
