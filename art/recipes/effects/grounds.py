"""Effects of what lies under and over pieces: fields, mud, pools, bubbles and nets."""

from builder import svg
from builder.layout import group, sprite
from builder.motion import fade_through, shake
from recipes.board import codes, grounds, pictures
from recipes.board.pictures import board_frame, whole
from recipes.ui.shapes import GOLD

from .particles import PLAY, Effects

NET_BREAK_TIME = {"gloamfinch": 667, "tarnwhistle": 600}
WATER = "#b9f5ff"


def declare(res):
    fx = Effects(res)
    for colour in codes.COLOURS_AND_ANY:
        for status in (0, codes.LIT):
            fx.declare(f"{codes.FIELD + colour}_{status}", _growth(fx, colour, status == codes.LIT))
    _declare_mud(fx)
    _declare_net(fx, NET_BREAK_TIME[res.edition.name])
    fx.declare("pool", fx.ring(0, 600, 240, WATER), fx.ring(150, 600, 190, WATER),
               fx.burst([fx.bit("drop"), fx.bit("bubble")], 12, 0, 700, 150, size=1.2, fall=50))
    fx.declare(f"{codes.BUBBLE}_back", fx.flash(140, 500, 260, "fx-white", peak=0.6), fx.ring(160, 560, 280, WATER))
    fx.declare(f"{codes.BUBBLE}_front", _popping_bubble(fx))


def _growth(fx, colour, lit):
    """The piece sinks into the soil and comes up as a flower in 1500 ms; a lit piece, worth double, gives two."""
    seed = svg.use("bit-leaf", scale=2) if colour == codes.ANY_COLOUR else pictures.emblem(colour, 140)
    sinking = sprite(board_frame(fx.res, f"seed_{colour}", seed)).animate(
        PLAY, at=[(0, (0, 0)), (320, (0, 50), "inBack")], scale=[(0, 1), (320, 0.2, "inSine")], alpha=[(280, 1), (330, 0)])
    mound = sprite(fx.frame("mound", 110, 60, svg.use("sprout-mound")), at=(0, 56))
    mound.animate(PLAY, scale=[(120, 0.01), (320, (1.25, 0.8), "outSine"), (520, 1, "outBack")])
    plants = [_plant(fx, colour, lean, 0.85) for lean in (-27, 27)] if lit else _plant(fx, colour, 0, 1)
    paint = codes.COLOURS.get(colour, GOLD)
    return [group(fx.sunburst(760, 740, 280), at=(0, -26)), sinking, plants, mound,
            group(fx.burst([fx.bit("mud")], 6, 300, 400, 70, size=0.6, fall=30), at=(0, 44)),
            group(fx.burst([fx.spark(paint)], 8, 860, 560, 120), at=(0, -26))]


def _plant(fx, colour, lean, size):
    stem = sprite(fx.frame("stem", 130, 140, svg.use("sprout-stem")))
    stem.animate(PLAY, scale=[(400, 0.01), (600, (0.6, 1.2), "outSine"), (820, 1, "outBack")])
    head = sprite(board_frame(fx.res, f"blossom_{colour}", pictures.blossom(colour)), at=(0, -82))
    head.animate(PLAY, scale=[(740, 0.01), (1080, 1, "outBack")], rotation=[(740, -120), (1080, 0, "outSine")])
    swaying = group(stem, head).animate(PLAY, rotation=shake(1000, 500, 8, 3))
    return group(swaying, at=(0, 54), rotation=lean, scale=size)


def _declare_mud(fx):
    mud = board_frame(fx.res, "mud", whole("ground-mud"))
    splat = fx.frame("splat", 156, 156, svg.use("mud-splat"))
    fx.declare("mud_goo", sprite(fx.frame("goo", 156, 156, svg.use("mud-goo", scale=1.1))))
    fx.declare("mud_boom",
               sprite(splat).animate(PLAY, scale=[(0, 0.4), (200, 1.6, "outBack"), (700, (1.65, 1.8))],
                                     at=[(200, (0, 0)), (700, (0, 24), "inSine")], alpha=fade_through(0, 700, 0.04, 0.45)),
               fx.burst([fx.bit("mud")], 14, 30, 900, 210, size=1.5, fall=110))
    fx.declare("mud_restore",
               sprite(mud).animate(PLAY, scale=[(0, 0.4), (500, 1, "outSine")], alpha=fade_through(0, 500, 0.3, 0.4, 0.5)),
               fx.burst([fx.bit("mud")], 7, 60, 440, 84, size=0.8, fall=24))


def _declare_net(fx, length):
    snap = 200
    strained = sprite(grounds.net(fx.res)).animate(
        PLAY, scale=[(0, 1), (90, 0.9, "outSine"), (snap + 50, 1.3, "inSine")], alpha=[(snap, 1), (snap + 60, 0)])
    fx.declare("net_back", fx.ring(snap, length - snap, 260, "#f0cf94"))
    fx.declare("net_front", strained, fx.burst([fx.bit("rope")], 12, snap, length - snap, 170, size=1.2, fall=60, spin=320))


def _popping_bubble(fx):
    skin = sprite(board_frame(fx.res, "bubble", whole("overlay-bubble"))).animate(
        PLAY, scale=[(0, 1), (133, (0.9, 0.78)), (232, 1.35, "outSine")], alpha=[(190, 1), (240, 0)])
    return [skin, fx.burst([fx.bit("drop")], 8, 200, 500, 160, size=0.9, fall=50),
            fx.burst([fx.bit("bubble")], 7, 200, 780, 120, size=1.3, fall=-70, spin=0)]
