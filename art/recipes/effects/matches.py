"""Effects of an ordinary match: sparks, points, the wave's head, merging chrysalises and the multiplier."""

from builder import svg
from builder.layout import bitmap_label, group, sprite
from builder.motion import fade_through, shake, swing
from recipes.board import codes, pictures
from recipes.board.pictures import board_frame, whole
from recipes.play import fonts

from .particles import PLAY, Effects


def declare(res):
    fx = Effects(res)
    for colour, paint in codes.COLOURS.items():
        fx.declare(f"match_{codes.BASIC + colour}", fx.ring(0, 300, 170, paint),
                   fx.burst([fx.spark(paint), fx.dot(paint)], 10, 0, 450, 125))
    fx.declare("plus", _points(res))
    fx.declare("arrowhead", _wave_head(fx))
    fx.declare("barrel", _hatching(fx))
    fx.declare("multiplier", _flaring_lantern(fx))
    fx.declare("multiple_element", fx.sunburst(0, 500, 300), fx.ring(0, 500, 230), fx.flash(0, 500, 240))


def _points(res):
    return group(bitmap_label("", fonts.points(res), id="plus")).animate(
        PLAY, scale=[(0, 0.3), (220, 1, "outBack")], at=[(0, (0, 0)), (900, (0, -90), "outSine")],
        alpha=fade_through(0, 900, rise=0.06, hold=0.7))


def _wave_head(fx):
    """Points to the right and loops."""
    head = sprite(fx.frame("chevron", 110, 130, svg.use("fx-chevron")), at=(14, 0))
    embers = [sprite(fx.spark()).animate(PLAY, at=[(0, (-30 - 60 * i, y / 2)), (240, (-100 - 60 * i, y))],
                                         scale=[(0, 0.9 - 0.2 * i), (240, 0.6 - 0.2 * i)], rotation=[(0, 0), (240, 90)])
              for i, y in enumerate((-44, 48, -30))]
    return [sprite(fx.glow(), scale=1.3, blendmode="add"), fx.trail(300, 100, rotation=180), embers,
            head.animate(PLAY, scale=swing(240, (1, 1), (1.12, 0.9)))]


def _hatching(fx):
    """The chrysalis bursts and leaves the butterfly, in 667 ms."""
    shell, butterfly = (sprite(board_frame(fx.res, f"piece_{code}", pictures.piece(code)))
                        for code in (codes.BARREL, codes.BARREL - 10))
    shell.animate(PLAY, rotation=shake(0, 220, 12), scale=[(0, 1), (220, 1.25)], alpha=[(200, 1), (240, 0)])
    butterfly.animate(PLAY, alpha=[(200, 0), (240, 1)],
                      scale=[(200, (0.2, 0.9)), (380, 1.35, "outSine"), (500, (0.6, 1.2), "inOutSine"), (667, 1, "outBack")])
    return [fx.sunburst(160, 500, 300), shell, butterfly, fx.flash(160, 300, 260, "fx-white"),
            fx.burst([fx.bit("shell"), fx.spark(codes.COLOURS[8])], 10, 200, 460, 140, fall=40)]


def _flaring_lantern(fx):
    """Stands in for a multiplier of any factor for 500 ms: its light outshines the number."""
    flame = sprite(fx.glow("fx-white"), at=(0, 14), scale=0.55)
    lantern = group(sprite(board_frame(fx.res, "lantern", whole("lantern"))), flame)
    lantern.animate(PLAY, scale=[(0, 1), (160, 1.25, "outSine"), (500, 1, "inOutSine")], rotation=shake(0, 500, 12, 3))
    return [fx.sunburst(0, 500, 320), lantern, fx.burst([fx.spark()], 8, 60, 420, 130)]
