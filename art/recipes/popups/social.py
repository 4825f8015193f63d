"""Connecting to friends, sending them lives, the inbox, and the mark that shows a connection's progress."""

from builder import svg
from builder.layout import group, pin, rect, screen
from recipes.ui.dialog import DialogKit
from recipes.ui.shapes import CREAM, GREEN, PURPLE, RED, STONE, knob

from .friends import check_box, list_holder

# layout, title, mood, icons and their tone, text, caption and its tone
_NOTICES = (
    ("login", "Friends", "happy", "friends", PURPLE,
     "Connect to see your friends on the map, compare scores and send each other lives.", "Connect", GREEN),
    ("logout", "Disconnect?", "sad", "friends off", PURPLE,
     "Your friends will leave the map.\nYour own progress stays here.", "Disconnect", RED),
    ("conn_fail", "No connection", "sad", "signal off", STONE,
     "We couldn't reach your friends.\nPlease try again later.", "OK", GREEN),
)
_TURN_TIME = 1000


def declare(res):
    kit = DialogKit(res)
    for name, title, mood, icons, icon_tone, text, caption, tone in _NOTICES:
        emblem = kit.shape(f"emblem_{name}", 190, 190, knob(icons, 140, icon_tone))
        kit.dialog(f"ccb/pop_facebook_{name}.tui", kit.showpiece(emblem, y=152), kit.paragraph(text, 296, size=26),
                   kit.main_button("btn_fb", caption, 440, tone=tone), title=title, mood=mood, height=518,
                   paper_end=370)
    _send_lives(kit)
    _inbox(kit)
    _connection_mark(kit)


def _list_dialog(kit, name, *content, **options):
    kit.dialog(name, list_holder(134, 426), content, height=732, paper_end=584, **options)


def _send_lives(kit):
    select_all = check_box(kit, "btn_select_all", "spr_mark", kit.ink("All", 24, at=(-52, -1)), at=(176, 102))
    _list_dialog(kit, "ccb/pop_send_lives.tui",
                 kit.ink("Who gets a life?", 26, width=280, align="left", at=(-72, 101)), select_all,
                 kit.main_button("btn_gray_send", "Send", 654, tone=STONE, breath=None, zoominontouch=None,
                                 visible=False),
                 kit.main_button("btn_send", "Send", 654), title="Send lives")


def _inbox(kit):
    # The veil is larger than any content area, since the dialog does not stand in the middle of it.
    busy = group(rect((1200, 1600), "#000000", id="mask", alpha=0.4), _spinner(kit, "busy"), id="grp_mask", at=(0, 340),
                 visible=False)
    _list_dialog(kit, "ccb/pop_message.tui", kit.ink("", 26, id="lbl_subtitle", at=(0, 100)),
                 kit.main_button("btn_acc_all", "Accept all", 654), busy, title="Messages", autoplay="busy")


def _spinner(kit, sequence, **common):
    dots = [svg.place(svg.tag("circle", cy=-26, r=3 + i / 2, fill=CREAM), rotate=45 * i, opacity=0.3 + i / 10)
            for i in range(8)]
    return kit.shape("spinner", 72, 72, "".join(dots), **common).animate(sequence, rotation=[(0, 0), (_TURN_TIME, 360)])


def _connection_mark(kit):
    def outcome(id, drawing):
        return kit.shape(id, 80, 80, drawing, id=id, visible=False)

    disc = svg.tag("circle", r=37, fill="$well")
    cross = svg.use("badge", scale=1.5) + svg.use("glyph-close", scale=0.8, stroke=CREAM, stroke_width=9)
    mark = group(kit.shape("connection", 140, 140, svg.use("knob", color="$dial")),
                 _spinner(kit, "connecting", id="conn"),
                 outcome("mark_bg", disc), outcome("mark_success", svg.use("tick", scale=2.2)),
                 outcome("mark_failed", cross),
                 id="lay_main", at=(-70, 170), scale=0.8, visible=False)
    mark.animate("connecting", alpha=[(0, 1), (_TURN_TIME, 1)]).animate("hide", alpha=[(0, 1), (1000, 1), (1400, 0)])
    kit.res.layout("ccb/global_wifi.tui", screen(pin("top_right", mark)))
