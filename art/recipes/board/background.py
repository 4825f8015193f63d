"""board.png: a ring of eight cells in a wooden frame. The game cuts every tile, edge and corner out of it."""

from builder import svg

from .codes import CELL

SIZE = 5 * CELL

# The frame from its outside inwards: (reach from the cells, how far it is sunk, paint).
BANDS = [(33, 5, "$wood_line"), (29, 5, "$wood_lip"), (32, 0, "$wood_line"), (28, 0, "$bevel_light"),
         (26, 2, "$wood"), (21, 0, "$wood_light"), (26, 0, "url(#board-grain)"), (12, 0, "$wood_dark"),
         (7, 0, "$wood_line"), (2, 0, "$board_dark")]

# Repeats every half cell, like the pieces that are cut from the frame.
GRAIN = ('<pattern id="board-grain" width="78" height="78" patternUnits="userSpaceOnUse">'
         '<path d="M26 59h26M26 19h30M59 28v24M19 26v28" stroke="$wood_dark" stroke-width="2.5" opacity=".55"/></pattern>')


def declare(res):
    cells = [(column, row) for column in (1, 2, 3) for row in (1, 2, 3) if (column, row) != (2, 2)]
    shadow = [_band(reach, 8, "#0b0926", opacity=0.07) for reach in range(34, 50, 3)]
    frame = [_band(*band) for band in BANDS]
    tiles = [svg.tag("rect", x=column * CELL, y=row * CELL, width=CELL, height=CELL,
                     fill="$board_light" if (column + row) % 2 else "$board_dark") for column, row in cells]
    res.picture("images/game/board.png", SIZE, SIZE, "".join([GRAIN, *shadow, *frame, *tiles]))


def _band(reach, sink, paint, opacity=None):
    outline = f"M{CELL} {CELL + sink}h{3 * CELL}v{3 * CELL}h{-3 * CELL}Zm{CELL} {CELL}h{CELL}v{CELL}h{-CELL}Z"
    return svg.tag("path", d=outline, fill="none", stroke=paint, stroke_width=2 * reach, opacity=opacity)
