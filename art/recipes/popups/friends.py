"""The strip of friends' scores below the level popups, and the rows of the lists of friends."""

from builder import svg
from builder.layout import box, button, group
from recipes.ui import shapes
from recipes.ui.dialog import DialogKit
from recipes.ui.shapes import CREAM, GREEN, PURPLE, TEAL

STRIP_FOOTROOM = 168
LIST_WIDTH = 444

_STRIP_SIZE = (570, 128)
_STRIP_ITEM_WIDTH = 150
_PICTURE_SIZE = 50
_ROW_HEIGHT = 84


def declare(res):
    kit = DialogKit(res)
    res.layout("ccb/itm_tops.tui", _strip_item(kit))
    res.layout("ccb/itm_send_live_box.tui", _row(
        kit, kit.ink("", 28, id="lbl_name", width=270, align="left", at=(225, 41)),
        check_box(kit, "btn", "mark", at=(398, 42))))
    res.layout("ccb/itm_message_box.tui", _row(
        kit, kit.ink("", 21, id="lbl_msg", width=206, height=76, align="left", at=(189, 41)),
        [kit.button(id, caption, size=(136, 58), tone=tone, at=(366, 42), visible=False)
         for id, caption, tone in (("btn_askfor", "Send", TEAL), ("btn_send", "Accept", GREEN))]))


def strip(kit, top):
    """The strip's holder, and the invitation that the game shows in its place to a player who is not connected."""
    width, height = _STRIP_SIZE
    holder = box(_STRIP_SIZE, kit.plank(width + 28, height + 20, at=(width / 2, height / 2)), id="lay_tops",
                 at=(-width / 2, top + 26), visible=False)
    invitation = kit.button("btn_fb", "Play with friends", size=(340, 68), tone=PURPLE, icon="friends", font_size=27)
    return [holder, group(invitation, id="grp_btns", at=(0, top + 62))]


def list_holder(top, height):
    return box((LIST_WIDTH, height), id="item_content", at=(-LIST_WIDTH / 2, top))


def check_box(kit, id, mark_id, *children, **common):
    square = kit.frame("check_box", 64, 64, shapes.rounded(44, 44, 12, class_="well"), trim=False)
    return button(square, kit.shape("check_mark", 64, 64, _tick(), id=mark_id), *children, id=id, **common)


def _tick():
    return "".join(svg.use("glyph-tick", 3, -3, stroke=paint, stroke_width=width)
                   for paint, width in ((GREEN.line, 14), (GREEN.face[0], 8)))


def _portrait(kit, **common):
    """The game puts a friend's square picture on the origin of `icon`."""
    frame = shapes.rounded(_PICTURE_SIZE + 7, _PICTURE_SIZE + 7, 8, fill=TEAL.face[1], stroke=TEAL.line, stroke_width=3)
    return group(kit.shape("portrait", 64, 64, frame), kit.icon("person", 44, id="icon_fail", visible=False),
                 group(id="icon"), **common)


def _row(kit, *content):
    return box((LIST_WIDTH, _ROW_HEIGHT), kit.hollow(LIST_WIDTH, _ROW_HEIGHT, at=(LIST_WIDTH / 2, 42)),
               _portrait(kit, at=(46, 42)), content)


def _strip_item(kit):
    """The player's own entry has no heart, so the game moves lay_top to the middle."""
    middle, half_picture = _STRIP_ITEM_WIDTH / 2, _PICTURE_SIZE / 2
    place = group(_portrait(kit, at=(half_picture, half_picture)),
                  group(kit.shape("rank", 30, 30, svg.use("badge", scale=0.7)),
                        kit.figure("1", 18, CREAM, id="topX", at=(0, -1)), at=(0, 4)),
                  id="lay_top", at=(22, 14))
    return box((_STRIP_ITEM_WIDTH, _STRIP_SIZE[1]), kit.card(140, 122, 18, at=(middle, 64)), place,
               kit.knob("btn_heart_send", "heart", size=48, tone=TEAL, at=(111, 38)),
               kit.shape("sent", 44, 44, svg.use("tick", scale=1.4), id="heart_sent", at=(111, 39), visible=False),
               kit.ink("", 17, id="lbl_name", at=(middle, 83)), kit.ink("0", 22, id="lbl_score", at=(middle, 106)))
