"""Effects that tell the player something: moves are running out, the board is being shuffled."""

from builder.layout import group, pin, screen
from builder.motion import fade_through
from recipes.play.parts import play_kit
from recipes.ui import shapes

from .boosters import VIOLET
from .particles import PLAY, Effects


def declare(res):
    fx = Effects(res)
    # Shown in the HUD, at twice the board's scale.
    fx.declare("moves_warnning", group(fx.ring(0, 600, 440, "#ff5a6a"), fx.ring(180, 600, 380, "#ffb0a0"), scale=0.5))
    fx.declare("reshelf_boom", fx.burst([fx.spark(VIOLET)], 4, 0, 600, 100))
    res.layout("ccb/effects/impossible_show.tui", screen(pin("centre", _shuffle_notice(res))).rest_at_start(PLAY),
               autoplay=PLAY)


def _shuffle_notice(res):
    """Leaves as the pieces start to change, a second after it came."""
    kit = play_kit(res)
    turning = kit.icon("restart", 52).animate(PLAY, rotation=[(0, 0), (1200, 720, "inOutSine")])
    knob = group(kit.shape("blank_knob", 120, 120, shapes.knob("", 88)), turning, at=(-172, -3))
    return group(kit.plank(500, 150, 36), kit.card(464, 114, 24), knob,
                 kit.ink("No matches left", 38, id="lbl_title", at=(40, -20)),
                 kit.ink("Shuffling the board", 26, id="lbl_des", at=(40, 24))).animate(
        PLAY, scale=[(0, 0.4), (240, 1, "outBack"), (1020, 1), (1200, 0.6, "inBack")],
        alpha=fade_through(0, 1200, rise=0.08, hold=0.9))
