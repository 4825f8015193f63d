"""The nine regions that each edition's trail climbs through, two map sections to a region."""

from dataclasses import dataclass

from .props import Prop, props


@dataclass(frozen=True)
class Region:
    name: str
    ground: tuple
    """A hill's colours, from its crest to its foot."""
    trees: tuple
    undergrowth: tuple
    cover: tuple
    """What is small enough to lie anywhere."""
    creatures: tuple
    sights: tuple
    """The landmarks of its first section and of its second, the grandest first."""
    snowy: bool = False


def _sights(*sections):
    return tuple(tuple(Prop(*sight.split()) for sight in section.split(", ")) for section in sections)


def _creatures(names):
    return tuple(map(Prop, names.split()))


_STONES = props("stones")
_SNOW_COVER = props("snowdrift", scale=0.9) + props("snowdrift", scale=0.6) + _STONES

GLOAMFINCH = (
    Region("Lantern Hollow", ("#5ea377", "#2a7c76", "#1d586a"),
           props("conifer", "#1f6f70", "#1a5c68") + props("broadleaf", "#7a54a8", "#d9803c", scale=0.85),
           props("shrub", "#23707a") + props("berry-shrub", "#2f8a6c") + props("toadstools", "#9548ea")
           + props("fern", "#3c9c78"),
           props("grass", "#5fae7c", "#4c9c7a") + props("daisies", "#ffe0ee") + _STONES, _creatures("rabbit hedgehog"),
           _sights("tree-house #e0843c, lily-pond #3f94cc", "cottage #c9584c, apiary")),
    Region("Amberleaf Grove", ("#c0a050", "#8a7a48", "#5a5450"),
           props("broadleaf", "#e8923c", "#c9503c", scale=0.9) + props("birch", "#f0b83c"),
           props("shrub", "#b8602f") + props("pumpkin") + props("toadstools", "#ee4b48") + props("haystack", scale=0.8),
           props("grass", "#c8a850", "#d98a3c") + props("daisies", "#ffc060") + _STONES, _creatures("fox hedgehog"),
           _sights("windmill #a8483c, wishing-well #2f9fb8", "tree-house #c9503c, camp #2f9fb8")),
    Region("Glowcap Glade", ("#8a74c0", "#54489a", "#363272"),
           props("fungus", "#9548ea", "#ea5aa8", "#35b4d8") + props("conifer", "#34508c"),
           props("fern", "#3aa8a0") + props("toadstools", "#35c4e8", "#ff82c2") + props("shrub", "#5c48a8"),
           props("grass", "#8a7cd0", "#62a0c8") + props("daisies", "#aef0ff") + _STONES, _creatures("hedgehog owl"),
           _sights("toadstool-house #ee3b54, lily-pond #4a8ce0", "toadstool-house #9548ea, stone-ring #7ff0ff")),
    Region("Willow Mere", ("#58a8a0", "#2c7890", "#1e5078"),
           props("willow", "#58a868", "#3c9484") + props("birch", "#6cb890"),
           props("reeds") + props("fern", "#48a870") + props("lupins", "#a88cff") + props("log"),
           props("grass", "#62b4a4", "#4c9ca4") + props("daisies", "#fff6c4") + _STONES, _creatures("owl rabbit"),
           _sights("jetty-pond #48a4dc, lily-pond #48a4dc", "cottage #3c7cb8, lily-pond #48a4dc")),
    Region("Heather Downs", ("#c488a8", "#8c5c94", "#584480"),
           props("birch", "#e8a05c") + props("conifer", "#3c5c84") + props("broadleaf", "#9a5cb8", scale=0.8),
           props("flowering-shrub", "#b85cb0") + props("lupins", "#ff9ad0", "#c8a8ff") + props("boulder", "#c878c0")
           + props("fence"),
           props("grass", "#c890c0", "#a878b8") + props("daisies", "#ffe0ee") + _STONES,
           _creatures("sheep sheep rabbit"),
           _sights("stone-ring #ffe680, camp #f58a2b", "windmill #5a48a8, apiary")),
    Region("Blossom Rise", ("#7cb884", "#44907c", "#2c6070"),
           props("blossom-tree", "#f088b8", "#d870b0", "#f8b0c4", scale=0.92),
           props("flowering-shrub", "#3c9470", "#e078a8") + props("lupins", "#fff0f8") + props("fence"),
           props("grass", "#78bc88") + props("daisies", "#ffc0dc", "#ffffff") + _STONES, _creatures("rabbit fox"),
           _sights("cottage #8a5cc0, wishing-well #ee5b68", "tree-house #f088b8, lily-pond #3f94cc")),
    Region("Crystal Dell", ("#6c84c4", "#42529c", "#2c3470"),
           props("crystals", "#58d0f0", "#c078f8", scale=1.35) + props("conifer", "#2c6488", "#3a4c94"),
           props("crystals", "#ff8ad0", "#70f0d0", scale=0.65) + props("boulder", "#58b8b0") + props("fern", "#4890c0"),
           props("grass", "#6c88d0") + props("daisies", "#aef0ff") + _STONES, _creatures("owl hedgehog"),
           _sights("cave #c078f8, stone-ring #7ff0ff", "waterfall #48a4dc, cave #58d0f0")),
    Region("Frostpine Pass", ("#dfe2fa", "#a4b0e4", "#7480c4"),
           props("snow-conifer", "#1f6478", "#2c5484") + props("snow-conifer", "#2a7480", scale=1.2),
           props("boulder", "#f4f8ff") + props("berry-shrub", "#c4d0f4") + props("crystals", "#a8e4ff", scale=0.65),
           _SNOW_COVER, _creatures("fox rabbit"),
           _sights("chalet #f0f4ff, frozen-pond #8cc8f0", "camp #ee3b54, chalet #f0f4ff"), snowy=True),
    Region("Starlight Crown", ("#6cac8c", "#38788a", "#2c4c7c"),
           props("conifer", "#245c7c") + props("blossom-tree", "#8a68d0", scale=0.9) + props("birch", "#f0c050"),
           props("flowering-shrub", "#5c58b0") + props("lupins", "#ffe680") + props("toadstools", "#35c4e8"),
           props("grass", "#62a89c") + props("daisies", "#fff6c4") + _STONES, _creatures("owl fox rabbit"),
           _sights("stone-ring #ffe680, lily-pond #4a8ce0", "lantern-tree #e8923c")),
)

TARNWHISTLE = (
    Region("Burrow Meadow", ("#bce468", "#84c850", "#54a454"),
           props("broadleaf", "#4cb04c", "#78c43c", scale=0.9) + props("conifer", "#2c9060"),
           props("flowering-shrub", "#48a850") + props("lupins", "#8f6cf0", "#ff82c2") + props("fence"),
           props("grass", "#58a848", "#c4e878") + props("daisies", "#ffffff", "#ffe066"), _creatures("rabbit sheep"),
           _sights("burrow #7cc84c, lily-pond #2ec4c9", "cottage #e8604c, apiary")),
    Region("Reedy Shore", ("#e4e8a0", "#9cd488", "#5cb494"),
           props("willow", "#7cc454", "#58b470") + props("birch", "#98d048"),
           props("reeds") + props("fern", "#50b460") + props("log") + props("boulder", "#8cd060"),
           props("grass", "#60b478", "#dcf0a0") + props("daisies", "#ffffff") + _STONES, _creatures("hedgehog rabbit"),
           _sights("jetty-pond #2ec4c9, lily-pond #2ec4c9", "cottage #2f9fb8, jetty-pond #2ec4c9")),
    Region("Orchard Terrace", ("#d0e870", "#98cc50", "#68ac4c"),
           props("apple-tree", "#54b048", "#7cbc3c", scale=0.9) + props("blossom-tree", "#ffa8cc", scale=0.9),
           props("berry-shrub", "#48a850") + props("haystack", scale=0.8) + props("pumpkin") + props("fence"),
           props("grass", "#6cac40", "#d8ec88") + props("daisies", "#ffd0e4", "#ffffff"), _creatures("hedgehog sheep"),
           _sights("windmill #e8604c, apiary", "tree-house #68bc44, wishing-well #e8604c")),
    Region("Whistling Pines", ("#8cd078", "#50ac68", "#348460"),
           props("conifer", "#238458", "#3c9c50") + props("conifer", "#1f7864", scale=1.2),
           props("fern", "#70c450") + props("toadstools", "#ee3b48") + props("log") + props("berry-shrub", "#389458"),
           props("grass", "#84cc74", "#348c58") + props("daisies", "#ffffff") + _STONES, _creatures("fox owl"),
           _sights("camp #f58a2b, lily-pond #2ec4c9", "toadstool-house #ee3b48, waterfall #2ec4c9")),
    Region("Golden Larches", ("#f4dc80", "#d8b858", "#ac944c"),
           props("conifer", "#f0b030", "#e88c30") + props("birch", "#f8d040")
           + props("broadleaf", "#e0603c", scale=0.8),
           props("shrub", "#d87838") + props("toadstools", "#c87840") + props("boulder", "#b8c050") + props("log"),
           props("grass", "#b89440", "#f8e498") + props("daisies", "#fff6e0") + _STONES, _creatures("fox hedgehog"),
           _sights("chalet #3c9c8c, jetty-pond #2ec4c9", "tree-house #f0a030, camp #2f9fb8")),
    Region("Gentian Pasture", ("#b0e888", "#70c878", "#48a478"),
           props("conifer", "#2c9070") + props("blossom-tree", "#a890f0", scale=0.8) + props("birch", "#80cc58"),
           props("lupins", "#4878f0", "#a070f0", "#ff82c2") + props("flowering-shrub", "#6c88e8") + props("fence"),
           props("grass", "#4ca868") + props("daisies", "#5888ff", "#ffffff", "#ffe066"),
           _creatures("sheep sheep rabbit"),
           _sights("chalet #e8504c, wishing-well #4878f0", "windmill #4878d0, burrow #68c470")),
    Region("Tumblestone Falls", ("#d0dcc0", "#9cb8a4", "#70949c"),
           props("conifer", "#2c8470", "#387c80") + props("boulder", "#84c860", scale=1.4),
           props("boulder", "#a0cc68", scale=0.8) + props("fern", "#58ac70") + props("lupins", "#ff82c2")
           + props("crystals", "#c898f8", scale=0.65),
           props("grass", "#6ca480") + props("daisies", "#ffffff") + _STONES, _creatures("sheep owl"),
           _sights("waterfall #2ec4c9, stone-ring #2f9fb8", "cave #c078f8, waterfall #2ec4c9")),
    Region("Snowbell Ridge", ("#ffffff", "#dcecfc", "#a8c4ec"),
           props("snow-conifer", "#2c8870", "#2c7484") + props("snow-conifer", "#389068", scale=1.2),
           props("boulder", "#ffffff") + props("berry-shrub", "#dcecfc") + props("crystals", "#98e0ff", scale=0.65),
           _SNOW_COVER, _creatures("fox rabbit"),
           _sights("chalet #f8fbff, frozen-pond #8cd8f4", "camp #ee3b54, frozen-pond #8cd8f4"), snowy=True),
    Region("High Tarn", ("#c8ec98", "#88d080", "#58b088"),
           props("conifer", "#2c9070") + props("snow-conifer", "#2c8478") + props("boulder", "#ffffff", scale=1.3),
           props("lupins", "#4878f0", "#ffd23c") + props("flowering-shrub", "#e86c98"),
           props("grass", "#5cb074") + props("daisies", "#ffffff") + props("snowdrift", scale=0.7) + _STONES,
           _creatures("sheep rabbit"), _sights("burrow #88d070, jetty-pond #2ec4c9", "summit-cairn")),
)
