"""The picture that goes with a recommendation of the game."""

from builder import svg
from recipes.ui import shapes

_SIZE = (720, 378)
_PIECES = ((11, -270, 10), (12, -175, -50), (13, 175, -50), (14, 270, 10))  # colour, x, y


def declare(res):
    body = [shapes.rounded(*_SIZE, 0, fill="$dial"), svg.use("sunburst", scale=4.4),
            *(svg.symbol(f"piece-{colour}", 104, x, y, rotate=x / 20) for colour, x, y in _PIECES),
            svg.use("icon-star", -292, -118), svg.use("icon-heart", 292, -118),
            svg.place(shapes.ribbon(524), svg.text(res.edition.title, 50, y=5, outline=shapes.RED.line), y=98),
            svg.symbol(res.edition.mascot_drawing("cheer"), 220, y=-52)]
    res.picture("/share.jpg", *_SIZE, "".join(body), density=2, centred=True)
