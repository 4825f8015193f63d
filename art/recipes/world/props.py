"""The drawings that scenery is composed of, with the room that each takes."""

from dataclasses import dataclass

from builder import svg

# Half the width and the height above the foot, in the drawing's own units.
_EXTENTS = {
    "conifer": (44, 110), "snow-conifer": (44, 110), "broadleaf": (62, 124), "apple-tree": (62, 124),
    "blossom-tree": (62, 124), "birch": (42, 130), "willow": (66, 124), "fungus": (52, 104),
    "shrub": (42, 48), "flowering-shrub": (42, 48), "berry-shrub": (42, 48), "boulder": (44, 54), "crystals": (34, 72),
    "fern": (28, 38), "reeds": (22, 52), "lupins": (20, 36), "toadstools": (26, 32), "pumpkin": (22, 36),
    "log": (38, 26), "haystack": (34, 62), "fence": (44, 34), "stones": (24, 18), "daisies": (22, 16),
    "grass": (14, 22), "snowdrift": (38, 22), "menhir": (20, 68), "snowman": (36, 92),
    "sheep": (36, 46), "rabbit": (22, 56), "hedgehog": (30, 38), "fox": (38, 44), "owl": (24, 64),
    "lamp-post": (40, 94), "waymark": (26, 62), "signboard": (88, 70),
    "tree-house": (110, 210), "lantern-tree": (160, 300), "cottage": (92, 140), "chalet": (86, 142),
    "toadstool-house": (90, 170), "burrow": (104, 104), "windmill": (76, 190), "wishing-well": (60, 110),
    "camp": (94, 102), "apiary": (88, 112), "stone-ring": (92, 116), "cave": (106, 128), "waterfall": (106, 154),
    "summit-cairn": (112, 192), "lily-pond": (122, 60), "jetty-pond": (128, 54), "frozen-pond": (122, 100),
}
_DEPTHS = {"lily-pond": 52, "jetty-pond": 54, "frozen-pond": 52, "waterfall": 24, "camp": 22, "stone-ring": 16}
_USUAL_DEPTH = 8


@dataclass(frozen=True)
class Prop:
    drawing: str
    colour: str = "#ffffff"
    scale: float = 1

    @property
    def half_width(self):
        return _EXTENTS[self.drawing][0] * self.scale

    @property
    def height(self):
        return _EXTENTS[self.drawing][1] * self.scale

    @property
    def depth(self):
        """How far it reaches below its foot."""
        return _DEPTHS.get(self.drawing, _USUAL_DEPTH) * self.scale

    def drawn(self, x=0, y=0, scale=1, mirrored=False):
        size = scale * self.scale
        return svg.use(self.drawing, x, y, scale=(-size if mirrored else size, size), color=self.colour)


def props(drawing, *colours, scale=1):
    """One drawing in several colours."""
    return tuple(Prop(drawing, colour, scale) for colour in colours or ("#ffffff",))
