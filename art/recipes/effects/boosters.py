"""The arrow and the enchanter's wand."""

from builder import svg
from builder.layout import group, sprite
from builder.motion import shake, swing
from recipes.board.codes import CELL

from .particles import PLAY, Effects

VIOLET = "#c58bff"
ARROW_SLOPE = 21
"""The arrow comes from eight cells beside and three cells below its target."""


def declare(res):
    fx = Effects(res)
    fx.declare("arrow_fly_r", _arrow(fx))
    fx.declare("arrow_fly_l", group(_arrow(fx), scale=(-1, 1)))
    fx.declare("arrow_fly_fx", fx.flash(0, 360, 300), fx.ring(0, 420, 280), fx.burst([fx.spark()], 12, 0, 560, 200))
    fx.declare("enchanter_light_all", _sweep(fx))
    fx.declare("light_grid", fx.flash(0, 700, 220, peak=0.55),
               fx.twinkles([(-40, 30), (44, -6), (-8, -40)], 0, 700, rise=30, colour=VIOLET))


def _arrow(fx):
    """Its point is on the origin. It flies unplayed, and quivers for the 668 ms that it stays after the hit."""
    shaft = sprite(fx.frame("arrow", 290, 120, svg.use("icon-arrow", rotate=225, scale=3.6)), at=(118, 0))
    trail = fx.trail(460, 50, at=(80, 0)).animate(PLAY, alpha=[(0, 0.8), (140, 0)])
    quivering = group(trail, shaft).animate(PLAY, rotation=shake(0, 520, 10, 7), alpha=[(540, 1), (660, 0)])
    return [fx.flash(0, 360, 320, "fx-white"), fx.ring(0, 420, 300), group(quivering, rotation=ARROW_SLOPE)]


def _sweep(fx):
    """The wand travels along the top row and draws a curtain of light over the column below it. Loops."""
    period = 800
    curtain = fx.frame("curtain", 200, 320, '<ellipse rx="100" ry="160" fill="url(#fx-beam)"/>')
    beam = sprite(curtain, at=(0, 3.5 * CELL), scale=(1.2, 4.3), blendmode="add")
    dust = [sprite(spark).animate(PLAY, at=[(0, (x, row * CELL - 40)), (period, (x - 70, row * CELL + 90))],
                                  scale=[(0, 0.05), (period * (0.25 + row % 3 / 4), 1.1, "outSine"), (period, 0.05)],
                                  rotation=[(0, 0), (period, 180)])
            for row, spark in enumerate(fx.rainbow()) for x in [40 if row % 2 else -10]]
    wand = sprite(fx.frame("wand", 290, 290, svg.use("icon-wand", scale=3.8)), at=(84, -87))
    waving = group(wand, at=(-118, 101)).animate(PLAY, rotation=swing(period, -14, 14))
    return [beam.animate(PLAY, alpha=swing(period, 0.6, 0.9)), dust, waving]
