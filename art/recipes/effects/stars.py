"""The stars that a full match meter sends out, and the bonus that the moves left over become."""

from builder.layout import group, sprite
from builder.motion import swing

from .particles import PLAY, Effects


def declare(res):
    fx = Effects(res)
    fx.declare("star_fly", _comet(fx, 300))
    fx.declare("star_fly_boom", fx.flash(0, 380, 300), fx.ring(0, 380, 230), fx.burst([fx.spark()], 10, 0, 450, 140))
    fx.declare("moves_star_fly", _falling_star(fx) if res.edition.name == "gloamfinch" else _comet(fx, 500))

    # These two loop on a cell until the bonus goes off.
    fx.declare("bomb_down_boom_back", sprite(fx.glow(), scale=1.1, blendmode="add"),
               sprite(fx.rays(), scale=0.95, blendmode="add").animate(PLAY, rotation=[(0, 0), (600, 36)]))
    fx.declare("bomb_down_boom_front",
               sprite(fx.star()).animate(PLAY, scale=swing(600, 0.9, 1.05, 2), rotation=swing(600, -8, 8)),
               fx.twinkles([(-54, -48), (58, -20), (-30, 56)], 0, 600))

    fx.declare("bomb_boom", fx.flash(0, 500, 240), fx.burst([fx.spark()], 8, 0, 500, 130))
    fx.declare("bomb_big_boom", fx.flash(0, 420, 320, peak=0.8), fx.ring(0, 420, 260),
               fx.burst(fx.rainbow(), 8, 0, 600, 170, size=1.1, fall=40))


def _comet(fx, length):
    """The game turns it so that its right-hand side trails."""
    tail = group(fx.trail(340, 84)).animate(PLAY, scale=[(0, (0.2, 1)), (length / 2, 1, "outSine")])
    return [tail, sprite(fx.glow(), blendmode="add"),
            sprite(fx.star(), scale=0.75).animate(PLAY, rotation=[(0, 0), (length, -288)])]


def _falling_star(fx):
    """Streaks down from the night sky onto its cell."""
    star = group(_comet(fx, 200), rotation=-62).animate(
        PLAY, at=[(0, (230, -430)), (200, (0, 0), "inSine")], alpha=[(0, 0), (60, 1), (200, 1), (300, 0)])
    return [star, fx.flash(180, 320, 300, "fx-white")]
