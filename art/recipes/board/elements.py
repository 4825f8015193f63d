"""The layouts below ccb/elements/: one for each element value.

"down" (a landing) and "loop" (idling) can run at the same time, so they animate different nodes.
"""

from builder import svg
from builder.layout import bitmap_label, flipbook, group, sprite
from builder.motion import swing
from recipes.play import fonts

from . import codes, pictures
from .codes import BUBBLED, LIT, element_value
from .pictures import board_frame, whole

FOOT = 62
"""How far below the cell's middle things touch the ground; they squash towards that point."""


def declare(res):
    for piece_type in [codes.BASIC + colour for colour in codes.COLOURS] + [codes.BARREL]:
        for status in (0, LIT, BUBBLED, BUBBLED + LIT):
            _element(res, element_value(status, piece_type), *_piece(res, piece_type, status))
    for block_type in codes.BLOCKS:
        for hits in range(codes.MOST_HITS + 1):
            _element(res, element_value(hits, block_type), _block(res, block_type, hits))
    for colour in codes.COLOURS_AND_ANY:
        _element(res, codes.JAR + colour, jar_back(res, colour), jar_cork(res), jar_front(res, colour))
    for multiplier in codes.MULTIPLIERS:
        for factor in codes.FACTORS:
            _element(res, element_value(factor, multiplier), _multiplier(res, factor))
    _element(res, codes.HIVE, _blinking(res, "hive", whole("hive"), 4700))
    res.layout("ccb/elements/element_bee.tui", group(_bee(res)))


def standing(*children):
    """A group that scales and turns about the foot of its children."""
    return group(group(*children, at=(0, -FOOT)), at=(0, FOOT))


def jar_back(res, colour):
    return sprite(board_frame(res, f"jar_back_{colour}", pictures.jar_back(colour)))


def jar_front(res, colour):
    return group(sprite(board_frame(res, f"jar_front_{colour}", pictures.jar_front(colour))),
                 bitmap_label("", fonts.jar_count(res), id="lbl_count", at=(0, 39)))


def jar_cork(res):
    return sprite(board_frame(res, "jar_cork", pictures.jar_cork()))


def _element(res, value, *children):
    landing = standing(group(*children, id="pieces"))
    landing.animate("down", scale=[(0, 1), (50, (1.12, 0.86), "outSine"), (210, 1, "outBack")])
    res.layout(f"ccb/elements/element_{value}.tui", group(landing))


def _piece(res, piece_type, status):
    # Every colour and status idles to its own beat, between three and seven seconds.
    period = 3300 + (piece_type * 1370 + status * 530) % 3600
    body = standing(_blinking(res, f"piece_{piece_type}", pictures.piece(piece_type), period))
    body.animate("loop", scale=[(period - 420, 1), (period - 220, (1.04, 0.95), "inOutSine"), (period, 1, "inOutSine")])
    covered = [group(body, scale=0.86), _bubble(res, period)] if status >= BUBBLED else body
    return covered, _halo(res, period) if status % BUBBLED == LIT else None


def _blinking(res, name, drawing, period):
    awake = board_frame(res, name, drawing)
    blink = board_frame(res, f"{name}_blink", pictures.CLOSED_EYES + drawing)
    return flipbook(awake).animate("loop", frame=[(period - 300, blink), (period - 160, awake), (period, awake)])


def _halo(res, period):
    glint = sprite(board_frame(res, "glint", svg.use("spark", scale=2.6)), at=(-50, -49), scale=0.5)
    glint.animate("loop", scale=swing(period, 0.5, 1.15, 3), rotation=[(0, 0), (period, 180)])
    return [sprite(board_frame(res, "lit", whole("overlay-lit"))), glint]


def _bubble(res, period):
    cover = sprite(board_frame(res, "bubble", whole("overlay-bubble")), id="bb")
    return cover.animate("loop", scale=swing(period, (1.02, 0.98), (0.98, 1.03), 2))


def _block(res, block_type, hits):
    if hits == 0 and block_type != codes.BUD:
        return None  # A broken block leaves nothing behind.
    body = sprite(pictures.block_frame(res, block_type, hits))
    if hits == 0:
        return body.animate("static", rotation=[(0, 0), (1100, 360, "inOutSine")],
                            scale=[(0, 1), (550, 1.12, "inOutSine"), (1100, 1, "inOutSine")])
    if block_type == codes.BUD:
        return standing(body).animate("loop", rotation=swing(3600 + 200 * hits, -2.5, 2.5, 1))
    if block_type == codes.WEED:
        return body.animate("loop", rotation=[(3400, 0), (3500, -7), (3650, 7), (3800, -4), (3900, 0)])
    return body


def _multiplier(res, factor):
    number = svg.text(f"x{factor}", 54, y=33, fill="#fff", outline="#a8400f", letter_spacing=2)
    lantern = sprite(board_frame(res, f"multiplier_{factor}", whole("lantern") + number), at=(0, 60))
    return group(lantern, at=(0, -60)).animate("loop", rotation=swing(3000, -3, 3, 1))


def _bee(res):
    """Sits by the hive. In Gloamfinch it zooms out of sight and drops in elsewhere; in Tarnwhistle it flies there."""
    sheet = res.sheet("images/game/bee.jsn", density=1, preload="game")
    wings = [sheet.add(name, 100, 100, pictures.NO_SHADOW + _bee_drawing(lift), centred=True)
             for name, lift in (("up", 1), ("down", 0.62))]
    home, above = (34, 30), (0, -70)
    bee = flipbook(wings[0], at=home, s_time=160, s_autoplay=1)
    loop = [(0, home), (160, (60, -20), "outSine"), (340, (-40, -50), "inOutSine")]
    if res.edition.name == "gloamfinch":
        sky = (0, -300)
        bee.animate("start", at=[*loop, (700, sky, "inSine")], scale=[(0, 1), (340, 1.5), (700, 1.8)],
                    alpha=[(480, 1), (700, 0)])
        return bee.animate("end", at=[(0, sky), (534, home, "outBack")], scale=[(0, 1.8), (534, 1, "outSine")],
                           alpha=[(0, 0), (160, 1)])
    bee.animate("start", at=[*loop, (700, above, "inOutSine")], scale=[(0, 1), (700, 1.5, "outSine")])
    return bee.animate("end", at=[(0, above), (534, home, "outBounce")], scale=[(0, 1.5), (400, 1, "outSine")])


def _bee_drawing(wing_lift):
    return svg.place(svg.use("bee-wings", 0, 60 * (1 - wing_lift), scale=(1, wing_lift)), svg.use("bee-wingless"),
                     x=-47, y=-47, scale=0.6)
