"""A bitmap font: Quicksand Bold glyphs with any SVG fill and an outline, on one page with a BMFont descriptor."""

import posixpath
from dataclasses import dataclass

from PIL import ImageFont

from . import packing, raster, svg
from .images import resource_path
from .jobs import Job
from .paths import QUICKSAND_BOLD

DIGITS = "0123456789 +-x/:,.%"

_LINE_HEIGHT = 1.2
_CAP_HEIGHT = 0.7


@dataclass(frozen=True)
class Lettering:
    """How a font's glyphs look. The outline is a fifth of the size; `drop` sinks a copy of it as a shadow."""
    size: int
    fill: str = "#fffdf2"
    outline: str = None
    drop: float = 0
    characters: str = DIGITS


def font_files(name, lettering, density, library):
    size = lettering.size * density
    line_height = round(size * _LINE_HEIGHT)
    base = round((line_height + size * _CAP_HEIGHT) / 2)  # Centres capitals and digits on the line.
    margin = size // 3
    spacing = size / 20 if lettering.outline else 0
    metrics = ImageFont.truetype(str(QUICKSAND_BOLD), size)

    glyphs = [(character, round(metrics.getlength(character) + spacing)) for character in lettering.characters]
    frames = []
    for character, advance in glyphs:
        body = _glyph(character, lettering, density, margin + advance / 2, margin + base)
        frames.append(Job(raster.render_png, library.document(advance + 2 * margin, line_height + 2 * margin, body), 1))

    path = resource_path(name)
    stem = posixpath.splitext(path)[0]
    face = posixpath.basename(stem)
    return {path: Job(packing.font_descriptor, face, f"{face}.png", line_height, base, margin, glyphs, *frames),
            f"{stem}.png": Job(packing.sheet_page, [True] * len(frames), 1, *frames)}


def _glyph(character, lettering, density, x, y):
    size = lettering.size * density
    layers = []
    if lettering.outline:
        layers = [svg.text(character, size, x, y + sink, lettering.outline, lettering.outline)
                  for sink in (lettering.drop * density, 0)]
    return "".join(layers) + svg.text(character, size, x, y, lettering.fill, stroke=lettering.fill, stroke_width=size / 40)
