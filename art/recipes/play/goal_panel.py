"""The row of goal slots that the goal banner and the level popups show on paper."""

from builder import svg
from builder.layout import bitmap_label, flipbook, group, sprite
from recipes.board.goal_icons import goal_icon

from . import fonts

SLOTS = {"first": -165, "second": -55, "middle": 0, "third": 55, "last": 165}

CROSS = ('<circle r="13" fill="url(#g-red)" stroke="#6e0a2a" stroke-width="2.5"/>'
         '<path d="M-5-5L5 5M5-5L-5 5" stroke="#fff" stroke-width="4"/>')


def challenge_view(res, **common):
    """About 440 by 140. All but the icons starts hidden: the game shows what the popup calls for."""
    return group([_slot(res, name, x) for name, x in SLOTS.items()], id="challenge_view", **common)


def tick(res):
    return _mark(res, "tick", svg.use("tick"))


def _mark(res, name, drawing):
    return res.sheet("images/game/goals.jsn", preload="game").add(name, 44, 44, svg.place(drawing, scale=1.4), centred=True)


def _slot(res, name, x):
    under, corner = (0, 46), (32, 8)
    return group(
        flipbook(goal_icon(res), id="icon", at=(0, -20), scale=1.15),
        bitmap_label("", fonts.goal(res), id="text_w", at=under, scale=1.25, visible=False),
        bitmap_label("", fonts.goal_met(res), id="text_y", at=under, scale=1.25, visible=False),
        bitmap_label("", fonts.goal_large(res), id="text_big", at=under, visible=False),
        sprite(tick(res), id="ok", at=corner, scale=0.85, visible=False),
        sprite(_mark(res, "cross", CROSS), id="notok", at=corner, scale=0.85, visible=False),
        sprite(tick(res), id="ok_bottom", at=under, visible=False),
        id=name, at=(x, 0), visible=False)
