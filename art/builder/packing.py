"""The jobs that pack rendered frames into one page and describe where they went."""

import json
import math
from dataclasses import dataclass

import numpy
from PIL import Image

from .raster import decode, encode

PADDING = 2
LARGEST_PAGE = 4096
_WIDTH_STEP = 16


@dataclass
class Slot:
    """A frame on the page. All numbers are pixels; (left, top) is what trimming cut off."""
    image: Image.Image
    full_size: tuple
    left: int
    top: int
    x: int = 0
    y: int = 0


def pack(frames, trims, density):
    """Lays the frames out on whole content units, on the page that wastes least. Returns their slots and its size."""
    slots = [_slot(decode(frame), trim, density) for frame, trim in zip(frames, trims)]
    margin = PADDING * density
    tallest_first = sorted(slots, key=lambda slot: -slot.image.height)
    boxes = [[_round_up(side, density) + 2 * margin for side in slot.image.size] for slot in tallest_first]
    widths = range(max(width for width, _ in boxes), LARGEST_PAGE + 1, _WIDTH_STEP)
    fitting = [(size, corners) for size, corners in (_shelve(boxes, width) for width in widths)
               if size[1] <= LARGEST_PAGE]
    if not fitting:
        raise ValueError(f"a sheet of {len(slots)} frames is larger than {LARGEST_PAGE} pixels: split it")
    size, corners = min(fitting, key=lambda page: math.prod(page[0]))
    for slot, (x, y) in zip(tallest_first, corners):
        slot.x, slot.y = x + margin, y + margin
    return slots, size


def _shelve(boxes, page_width):
    """Puts each box on the first shelf that has room. Returns the size that they take, and their corners."""
    filled, corners, bottom = {}, [], 0
    for width, height in boxes:
        top = next((top for top, used in filled.items() if used + width <= page_width), bottom)
        left = filled.get(top, 0)
        corners.append((left, top))
        filled[top] = left + width
        bottom = max(bottom, top + height)
    return (max(filled.values()), bottom), corners


def sheet_page(trims, density, *frames):
    """The page as PNG. An untrimmed frame's edge is repeated outwards, so that tiles meet without a seam."""
    slots, size = pack(frames, trims, density)
    page = Image.new("RGBA", size)
    for slot, trim in zip(slots, trims):
        bleed = 0 if trim else PADDING
        pixels = numpy.pad(numpy.asarray(slot.image), ((bleed, bleed), (bleed, bleed), (0, 0)), "edge")
        page.paste(Image.fromarray(pixels), (slot.x - bleed, slot.y - bleed))
    return encode(page)


def sheet_descriptor(names, trims, density, *frames):
    slots, (width, height) = pack(frames, trims, density)
    content_size = {"sheetContentWidth": width // density, "sheetContentHeight": height // density}
    return json.dumps({
        "options": {"frames": [_frame_record(slot, density) for slot in slots], **content_size},
        "names": {name: index for index, name in enumerate(names, 1)},
        **content_size,
    }).encode()


def font_descriptor(face, page_name, line_height, base, margin, glyphs, *frames):
    """BMFont text. `glyphs` are (character, advance); each was drawn with its pen `margin` in from the corner."""
    slots, (width, height) = pack(frames, [True] * len(frames), 1)
    lines = [f'info face="{face}"',
             f"common lineHeight={line_height} base={base} scaleW={width} scaleH={height} pages=1",
             f'page id=0 file="{page_name}"',
             f"chars count={len(glyphs)}"]
    for (character, advance), slot in zip(glyphs, slots):
        lines.append(f"char id={ord(character)} x={slot.x} y={slot.y} width={slot.image.width} "
                     f"height={slot.image.height} xoffset={slot.left - margin} yoffset={slot.top - margin} "
                     f"xadvance={advance} page=0 chnl=15")
    return "\n".join(lines + [""]).encode()


def _slot(image, trim, density):
    if not trim:
        return Slot(image, image.size, 0, 0)
    left, top, right, bottom = image.getchannel("A").getbbox() or (0, 0, 1, 1)
    left, top = left - left % density, top - top % density
    return Slot(image.crop((left, top, _round_up(right, density), _round_up(bottom, density))), image.size, left, top)


def _frame_record(slot, density):
    pixels = {"x": slot.x, "y": slot.y, "width": slot.image.width, "height": slot.image.height,
              "sourceX": slot.left, "sourceY": slot.top,
              "sourceWidth": slot.full_size[0], "sourceHeight": slot.full_size[1]}
    return {key: value // density for key, value in pixels.items()}


def _round_up(value, step):
    return -(-value // step) * step
