"""The tutorial's tip, button and pointers, and the step guide's four arrows."""

from builder import svg
from builder.layout import group, sprite
from builder.motion import fade_through, swing
from recipes.board.codes import CELL
from recipes.play.parts import mascot
from recipes.ui.kit import Kit

POINT = "default"
STEP = CELL / 2
"""From one cell to the next, on the screen."""

# File number -> how far the arrow, which is drawn pointing down, is turned.
GUIDE_ARROWS = {1: 45, 2: -45, 3: 135, 4: -135}


def declare(res):
    kit = Kit(res, "images/tutorial/tutorial.jsn")
    res.layout("ccb/tutorial/itm_tip.tui", _tip(kit))
    res.layout("ccb/tutorial/itm_button.tui", group(_ok_button(kit)))
    pointers = {"finger_ud": _swipe(kit, (0, STEP)), "finger_lr": _swipe(kit, (STEP, 0)), "finger_tap": _tap(kit),
                "arrow": _arrow(kit)}
    for name, pointer in pointers.items():
        res.layout(f"ccb/tutorial/itm_{name}.tui", group(pointer).rest_at_start(POINT), autoplay=POINT)
    for number, turn in GUIDE_ARROWS.items():
        res.picture(f"images/tutorial/{number}.png", 104, 104, svg.place(svg.use("tour-arrow", y=48), rotate=turn),
                    centred=True)


def _tip(kit):
    """600 by 180 around its origin, with room for four lines. The button hangs 50 below it."""
    return group(kit.plank(600, 180, 38), kit.card(568, 148, 26), mascot(kit.res, 132, "happy", at=(-216, -2)),
                 kit.ink("", 26, id="lbl_tip", width=416, height=140, at=(60, -2)),
                 _ok_button(kit, at=(180, 106)))


def _ok_button(kit, **common):
    return kit.button("btn_action", "Got it!", size=(190, 72), breath=True, **common)


def _hand(kit):
    """About a cell large, so that the pieces beside the one it points at can still be told."""
    return group(kit.shape("hand", 140, 140, svg.use("tour-hand", -30, -56), at=(20, 38), scale=0.68))


def _swipe(kit, target):
    """Presses on the origin and drags to the neighbouring cell."""
    return _hand(kit).animate(POINT, at=[(0, (0, 0)), (380, (0, 0)), (980, target, "inOutSine")],
                              scale=[(0, 1.15), (320, 0.92, "outSine"), (1040, 0.92), (1300, 1.15, "outSine")],
                              alpha=fade_through(0, 1400, hold=0.84) + [(1600, 0)])


def _tap(kit):
    ring = kit.frame("tap", 90, 90, '<circle r="40" fill="none" stroke="#fff6c4" stroke-width="5"/>')
    return [sprite(ring).animate(POINT, scale=[(450, 0.3), (950, 1.2, "outSine")], alpha=fade_through(450, 500)),
            _hand(kit).animate(POINT, scale=swing(1000, 1.1, 0.9), at=swing(1000, (8, 14), (0, 0)))]


def _arrow(kit):
    """Bobs above the origin, pointing down at it."""
    return kit.shape("arrow", 90, 104, svg.use("tour-arrow", y=48)).animate(POINT, at=swing(800, (0, -72), (0, -50)))
