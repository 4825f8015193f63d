"""The HUD below the board, and the settings drawer that rises from it."""

from builder import svg
from builder.layout import FULL, bitmap_label, button, group, percent, pin, rect
from recipes.ui import shapes

from . import fonts
from .parts import play_kit

KNOB_Y = -58
SETTINGS_AT = (62, KNOB_Y)

DRAWER_PITCH = 104
DRAWER_WIDTH = 290
DRAWER_TIME = 280


def bottom_bar(res):
    kit = play_kit(res)
    level = group(kit.well(150, 42), kit.figure(res.edition.title, 22, id="lbl_level", at=(0, -1)), at=(-44, -34))
    return [pin("bottom", kit.plank(840, 110, 30, at=(0, -15)), level),
            pin("bottom_left", kit.knob("btn_settings", "gear", at=SETTINGS_AT),
                kit.knob("btn_pause", "pause", size=62, at=(154, -40))),
            pin("bottom_right", _booster(kit, "arrow", "arrow", 1, -214), _booster(kit, "enchanter", "wand", 2, -84)),
            pin("left", _debug_button(kit, "btn_pre", "back", 44)), pin("right", _debug_button(kit, "btn_next", "play", -44))]


def drawer(res):
    kit = play_kit(res)
    dimmer = rect(FULL, "#0b0926", id="settings_mask", at=percent(50, 50), alpha=0.6, visible=False)
    dimmer.animate("show_settings", visible=[0], alpha=[(0, 0.05), (DRAWER_TIME, 0.6)])
    dimmer.animate("hide_settings", visible=[0, DRAWER_TIME], alpha=[(0, 0.6), (DRAWER_TIME, 0.05)])

    rows = [("Sound", _switch(kit, "sound")), ("Music", _switch(kit, "music")),
            ("Map", kit.knob("btn_back", "home", size=76)), ("Give up", kit.knob("btn_quit", "quit", size=76, tone=shapes.RED))]
    height = DRAWER_PITCH * len(rows) + 44
    panel = group(kit.plank(DRAWER_WIDTH + 60, height, 40, at=(-30, 0)), kit.card(DRAWER_WIDTH + 28, height - 32, 28, at=(-30, 0)),
                  [_drawer_row(kit, index - (len(rows) - 1) / 2, *row) for index, row in enumerate(rows)], visible=False)
    shut, out = ((x, -126 - height / 2) for x in (-DRAWER_WIDTH / 2 - 30, DRAWER_WIDTH / 2))
    panel.at = shut
    panel.animate("show_settings", visible=[0], at=[(0, shut), (DRAWER_TIME, out, "outBack")])
    panel.animate("hide_settings", visible=[0, DRAWER_TIME], at=[(0, out), (DRAWER_TIME, shut, "inSine")])
    return [dimmer, pin("bottom_left", panel)]


def _drawer_row(kit, place, caption, control):
    caption_id = f"lbl_{caption.lower().replace(' ', '_')}"
    return group(group(control, at=(-84, -2)), kit.ink(caption, 34, id=caption_id, width=150, align="left", at=(46, 0)),
                 at=(0, place * DRAWER_PITCH))


def _switch(kit, name):
    return [kit.knob(f"btn_{name}_on", name, size=76, protectedms=150),
            kit.knob(f"btn_{name}_off", f"{name} off", size=76, tone=shapes.STONE, protectedms=150, visible=False)]


def _booster(kit, name, icon, number, x):
    """The game shows spr_<name>_count once the booster is unlocked, so the button belongs inside it."""
    corner = (40, 30)
    face = kit.frame(f"boost_{name}", 136, 136, svg.use("knob", color=shapes.PURPLE.face[1]) + shapes.icon(icon, 60))
    plus = button(kit.frame("plus", 48, 48, svg.use("plus", scale=1.05)), id=f"boost_plus_{name}", at=corner, visible=False)
    unlocked = group(button(face, id=f"btn_boost_{name}"), kit.shape("badge", 44, 44, svg.use("badge"), at=corner),
                     bitmap_label("", fonts.badge(kit.res), id=f"lbl_{name}_count", at=corner), plus,
                     id=f"spr_{name}_count")
    locked = kit.shape("boost_locked", 136, 136, svg.use("knob", color=shapes.STONE.lip) + svg.use("hud-padlock"),
                       id=f"spr_boost_{number}", visible=False)
    return group(locked, unlocked, id=f"grp_boost_{name}", at=(x, KNOB_Y))


def _debug_button(kit, name, icon, x):
    return kit.knob(name, icon, size=62, at=(x, 0), visible=False)
