"""A hit on a bud, a stone or a weed, and a weed's growth. Each ends on the picture that the new sprite takes over."""

from builder.layout import sprite
from builder.motion import shake
from recipes.board import codes, pictures
from recipes.board.elements import standing

from .particles import PLAY, Effects

HIT_TIME = 900
CHANGE_TIME = 240
"""When the struck block gives way."""

WEED_GROWTH_TIME = {"gloamfinch": 1000, "tarnwhistle": 667}

DEBRIS = {"bud": ("petal", "leaf"), "stone": ("rock",), "weed": ("thorn", "leaf")}


def declare(res):
    fx = Effects(res)
    for block_type in codes.BLOCKS:
        for hits_left in range(codes.MOST_HITS):
            fx.declare(f"{block_type}_{hits_left}", _hit(fx, block_type, hits_left))
    fx.declare("weed_grow", _weed_growth(fx, WEED_GROWTH_TIME[res.edition.name]))


def _hit(fx, block_type, hits_left):
    before = standing(sprite(pictures.block_frame(fx.res, block_type, hits_left + 1)))
    before.animate(PLAY, rotation=shake(0, CHANGE_TIME, 8), alpha=[(CHANGE_TIME, 1), (CHANGE_TIME + 40, 0)],
                   scale=[(0, 1), (CHANGE_TIME - 70, (1.14, 0.84), "outSine"), (CHANGE_TIME + 40, (0.95, 1.15))])
    debris = [fx.bit(name) for name in DEBRIS[pictures.block_name(block_type)]]
    rest = HIT_TIME - CHANGE_TIME
    if hits_left > 0:
        return [before, _emerging(fx, block_type, hits_left, 0.85, 0),
                fx.burst(debris, 6, CHANGE_TIME, rest, 110, size=0.9, fall=70)]
    scatter = fx.burst(debris, 12, CHANGE_TIME, rest, 160, size=1.5, fall=90, spin=300)
    if block_type == codes.BUD:
        return [fx.sunburst(CHANGE_TIME, rest, 320), scatter, before, _emerging(fx, block_type, 0, 0.4, -100),
                fx.twinkles([(-60, -50), (62, -30), (-40, 56), (44, 54)], CHANGE_TIME + 100, rest - 100)]
    return [before, fx.burst([fx.bit("puff")], 6, CHANGE_TIME - 30, 520, 80, size=1.5, spin=40),
            fx.ring(CHANGE_TIME, 360, 250), scatter]


def _emerging(fx, block_type, hits, first_scale, first_turn):
    return sprite(pictures.block_frame(fx.res, block_type, hits)).animate(
        PLAY, alpha=[(CHANGE_TIME - 20, 0), (CHANGE_TIME + 20, 1)],
        scale=[(CHANGE_TIME, first_scale), (CHANGE_TIME + 200, 1.14, "outSine"), (HIT_TIME - 200, 1, "outBack")],
        rotation=[(CHANGE_TIME, first_turn), (HIT_TIME, 0, "outBack")])


def _weed_growth(fx, length):
    weed = sprite(pictures.block_frame(fx.res, codes.WEED, 1)).animate(
        PLAY, scale=[(0, 0.1), (length * 0.7, 1.18, "outSine"), (length, 1, "inOutSine")],
        rotation=[(0, -360), (length, 0, "outSine")])
    return [fx.burst([fx.bit("mud"), fx.bit("leaf")], 8, length * 0.2, length * 0.8, 120, fall=40), weed]
