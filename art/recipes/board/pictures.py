"""How each thing on the board is drawn: SVG fragments one cell across, centred on 0,0, and their sheet."""

from builder import svg

from .codes import ANY_COLOUR, BASIC, BUD, CELL, COLOURS, WEED

# A fragment's own ids stand in for the library's, so these change how the symbols after them are drawn.
CLOSED_EYES = ('<defs><path id="eyes" d="M-23 1q7 7 14 0M9 1q7 7 14 0" fill="none" stroke="currentColor" '
               'stroke-width="4.5"/></defs>')
NO_SHADOW = '<defs><g id="shadow"/></defs>'


def board_frame(res, name, body):
    """A cell-sized frame. The board is shown at half scale, so one pixel to the unit is already sharp."""
    return res.sheet("images/game/pieces.jsn", density=1, preload="game").add(name, CELL, CELL, body, centred=True)


def whole(drawing):
    return svg.symbol(drawing, CELL)


def piece(element_type):
    return whole(f"piece-{element_type}")


def emblem(colour, size, x=0, y=0):
    """The colour's piece in small, so that a colour can be told by shape as well."""
    return svg.symbol(f"piece-{BASIC + colour}", size, x, y)


def block_name(block_type):
    return {BUD: "bud", WEED: "weed"}.get(block_type, "stone")


def block(block_type, hits):
    return {"bud": _bud, "weed": _weed, "stone": _stone}[block_name(block_type)](hits)


def block_frame(res, block_type, hits):
    """The block with a pip for each hit that it takes, when that is more than one."""
    pips = [svg.use("hit-pip", (i - (hits - 1) / 2) * 21, 64) for i in range(hits)] if hits > 1 else []
    return board_frame(res, f"{block_name(block_type)}_{hits}", block(block_type, hits) + "".join(pips))


def jar_back(colour):
    return svg.use("jar-back", color=COLOURS.get(colour, "#7fd8e8"))


def jar_front(colour):
    content = svg.use("jar-fireflies") if colour == ANY_COLOUR else emblem(colour, 68, y=-11)
    return content + svg.use("jar-glass") + svg.use("jar-label")


def jar_cork():
    return svg.use("jar-cork", y=-61)


def blossom(colour):
    """The head of the plant that grows on a field."""
    heart = svg.use("face-grin", y=-4, scale=0.75, color="#5c2c04") if colour == ANY_COLOUR else emblem(colour, 60)
    return svg.use("sprout-petals", color=COLOURS.get(colour, "#c8f562")) + heart


def _body_colour(name, light, base, deep):
    return (f'<defs><radialGradient id="{name}" cx=".32" cy=".24" r=".9"><stop stop-color="{light}"/>'
            f'<stop offset=".5" stop-color="{base}"/><stop offset="1" stop-color="{deep}"/></radialGradient></defs>')


def _stone(hits):
    if hits == 1:
        return whole("block-stone") + svg.use("stone-cracks")
    darker = _body_colour("g-stone", "#cdc8e6", "#8c88b0", "#5e5a88") if hits > 2 else ""
    seats = [(32, -34, 28), (42, -12, 58), (10, -38, -4)][:hits - 2]
    return darker + whole("block-stone") + "".join(svg.use("stone-crystal", x, y, rotate=turn) for x, y, turn in seats)


def _bud(hits):
    if hits == 0:
        return whole("block-flower")
    if hits == 1:
        opening = [svg.use("bit-petal", 40 * side, -8, rotate=42 * side, scale=2.1) for side in (-1, 1)]
        return "".join(opening) + whole("block-bud")
    unripe = _body_colour("g-coral", "#fbffe0", "#d9eea0", "#f0a070") if hits > 2 else ""
    size = CELL * (1 - 0.08 * (hits - 2))
    return unripe + svg.symbol("block-bud", size, y=(CELL - size) * 0.35)


def _weed(hits):
    if hits == 1:
        return whole("block-weed")
    tougher = _body_colour("g-thorn", "#c490b8", "#7a4a7c", "#40284c")
    return tougher + NO_SHADOW + svg.symbol("block-weed", CELL, rotate=36) + whole("block-weed")
