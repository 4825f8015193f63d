"""The editions and their palettes. A drawing names a palette colour as $name."""

from dataclasses import dataclass


@dataclass(frozen=True)
class Edition:
    name: str
    title: str
    mascot: str
    palette: dict

    def mascot_drawing(self, mood="calm"):
        """The id of the drawing that shows the mascot "calm", "blink", "happy", "sad" or "cheer"."""
        return self.mascot if mood == "calm" else f"{self.mascot}-{mood}"


GLOAMFINCH = Edition("gloamfinch", "Gloamfinch", "finch", {
    "water": "#3f94cc", "board_dark": "#27325f", "board_light": "#314073",
    "wood_light": "#f7c268", "wood": "#e39a3e", "wood_dark": "#c2742a", "wood_lip": "#8a4a1c", "wood_line": "#5a2c10",
    "bevel_light": "#ffeab0", "bevel": "#f0b45a", "bevel_dark": "#96501a",
    "paper": "#fff3d6", "paper_edge": "#f0d3a0", "paper_low": "#ffe7ba", "paper_line": "#a35c20", "ink": "#63331a",
    "well": "#46230f", "well_line": "#ffd98a",
    "dial": "#38307c", "dial_dark": "#1a1748",
})

TARNWHISTLE = Edition("tarnwhistle", "Tarnwhistle", "marmot", {
    "water": "#2ec4c9", "board_dark": "#24566e", "board_light": "#2e6882",
    "wood_light": "#f1ddb8", "wood": "#d9bc8e", "wood_dark": "#b8946a", "wood_lip": "#86654a", "wood_line": "#54402f",
    "bevel_light": "#fffaea", "bevel": "#e6cfa4", "bevel_dark": "#917050",
    "paper": "#fffdf5", "paper_edge": "#e2ddcc", "paper_low": "#f5f1e2", "paper_line": "#9a7c58", "ink": "#34475a",
    "well": "#27404f", "well_line": "#fff3d6",
    "dial": "#24769a", "dial_dark": "#143a52",
})

EDITIONS = (GLOAMFINCH, TARNWHISTLE)
