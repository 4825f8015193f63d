"""The sheet of goal icons, with a frame named "<code>.png" for every goal code."""

from builder import svg

from . import codes, pictures

SIZE = 78


def goal_icon(res):
    """Declares the sheet and returns a frame of it, for a node whose frame the game then chooses."""
    sheet = res.sheet("images/game/goals.jsn", density=2, preload="game")
    for code, drawing in _drawings().items():
        body = pictures.NO_SHADOW + svg.place(drawing, scale=SIZE / codes.CELL)
        sheet.add(f"{code}.png", SIZE, SIZE, body, centred=True)
    return sheet["11.png"]


def _drawings():
    drawings = {codes.BASIC + colour: pictures.piece(codes.BASIC + colour) for colour in codes.COLOURS}
    drawings[codes.BARREL] = pictures.piece(codes.BARREL)
    for block_type in codes.BLOCKS:
        drawings[block_type] = pictures.block(block_type, {codes.BUD: 0, codes.WEED: 1}.get(block_type, 2))
    for colour in codes.COLOURS_AND_ANY:
        rim = svg.use("jar-outline", fill="#9fe0ee", stroke="#2c6a8c", stroke_width=14)
        drawings[codes.JAR + colour] = rim + pictures.jar_back(colour) + pictures.jar_cork() + _jar_content(colour)
        drawings[codes.FIELD + colour] = (svg.use("sprout-stem", y=60) + svg.use("sprout-mound", y=62)
                                          + svg.place(pictures.blossom(colour), y=-26))
    water = svg.tag("circle", r=72, fill="#8fd8f8", stroke="#2a7cc0", stroke_width=12)
    drawings[codes.BUBBLE] = svg.place(water, pictures.whole("overlay-bubble"), scale=0.88)
    return drawings


def _jar_content(colour):
    content = svg.use("jar-fireflies", y=30, scale=1.3) if colour == codes.ANY_COLOUR else pictures.emblem(colour, 92, y=16)
    return content + svg.use("jar-glass")
