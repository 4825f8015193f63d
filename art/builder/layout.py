"""The functions that layouts are written with. For another kind of node, see Node in tui.py.

Every node is centred on its `at`, which counts from the middle of its parent with y growing downwards, as in the
drawings. Only a parent whose size is not known here (screen(), a box()) counts from its top-left corner: hold its
children with pin(). Children may be nodes, lists of nodes or None.

Every function also takes id, at, scale (a number or a pair), rotation, alpha, visible, touchable, flip, blendmode and
any other key of the node's record.
"""

import math

from .tui import Node, Raw, rgb

FULL = Raw((100, 100, 1))
"""The size of the whole parent."""

_PINS = {"top_left": (0, 0), "top": (50, 0), "top_right": (100, 0),
         "left": (0, 50), "centre": (50, 50), "right": (100, 50),
         "bottom_left": (0, 100), "bottom": (50, 100), "bottom_right": (100, 100)}
_HORIZONTAL = {"left": 0, "center": 1, "right": 2}
_VERTICAL = {"top": 0, "center": 1, "bottom": 2}
_TOP_LEFT = (0, 1)


def percent(x, y):
    """A position as percentages of the parent's box, from its top-left corner."""
    return Raw((x, 100 - y, 4))


def group(*children, **common):
    """A point that children stand around; it scales and turns about that point."""
    return Node("group", children, **common)


def box(size, *children, **common):
    """A group with a size, for code that measures it. Its `at` and its children count from top-left corners."""
    return Node("group", children, **{"anchor": _TOP_LEFT, "contentsize": _size(size)} | common)


def screen(*children, **common):
    """A root that fills the content area."""
    return box(FULL, *children, **common)


def pin(where, *children, **common):
    """A group on an edge, a corner or the "centre" of a screen() or box()."""
    return group(*children, at=percent(*_PINS[where]), **common)


def container(size, *children, **common):
    """Clips its children to its size."""
    origin = (0, 0) if isinstance(size, Raw) else (size[0] / 2, size[1] / 2)
    return Node("container", children, contentsize=_size(size), origin=origin, **common)


def rect(size, colour, **common):
    return Node("rect", contentsize=_size(size), color=rgb(colour), **common)


def sprite(image, **common):
    return Node("sprite", image=image.reference, density=image.density, **common)


def flipbook(image, **common):
    """A sheet's frame that a `frame` track, or the game, may swap for another of the same sheet."""
    return Node("animation", image=image.reference, **common)


def button(image, *children, pressed=None, sound=None, **common):
    """A push button whose face is its children. `image` and `pressed` are frames of one sheet, or two files.

    Useful keys: zoominontouch=True (shrinks while held), breath=True, protectedms.
    """
    if image.density != 1:
        raise ValueError(f"{image.name}: a button needs a sheet's frame or a file of density 1")
    return Node("button", children, imagedefault=image.reference, imageover=(pressed or image).reference,
                playsound=sound, origin=(image.width / 2, image.height / 2), **common)


def label(text, size, colour="#ffffff", width=0, height=None, align="center", valign="center", outline=None,
          outline_width=None, drop=0, **common):
    """TrueType text in a box centred on `at`. With a `width` it wraps, and `align` places its lines.

    `outline` is a colour; `drop` sinks a copy of the outline as a shadow.
    """
    stroke = _stroke(outline, outline_width or size / 10, drop) if outline else None
    return Node("label", text=text, fontsize=size, color=_rgba(colour), halign=_HORIZONTAL[align],
                valign=_VERTICAL[valign], wrap=width > 0, stroke=stroke,
                contentsize=[width, height or round(size * 1.4), 0], **common)


def bitmap_label(text, font, align="center", **common):
    """Text in a bitmap font. "left" starts it at `at`, "right" ends it there."""
    return Node("labelbmf", text=text, font=font.name, align=align, valign="middle", density=font.density, **common)


def nested(layout_name, **common):
    """Another layout file, with its root's origin on `at`. It keeps its own sequences."""
    return Node("tui", tui=layout_name, **common)


def emitter(picture, parameters, **common):
    """A particle emitter. Its texture is a picture file."""
    return Node("emitter", emitter_params={"textureFileName": picture.name, **parameters}, **common)


def _size(size):
    return list(size.values) if isinstance(size, Raw) else [*size, 0]


def _rgba(colour):
    return (rgb(colour) + [255])[:4]


def _stroke(colour, width, drop):
    """Copies on a circle, which is rounder than the format's own square of eight."""
    count = 8 if width <= 2.5 else 12
    ring = [(width * math.cos(math.tau * i / count), width * math.sin(math.tau * i / count)) for i in range(count)]
    shadow = [(x, y + drop) for x, y in ring if drop and y > 0.01]
    offsets = ";".join(f"{round(x, 1) + 0:g},{round(y, 1) + 0:g}" for x, y in shadow + ring)
    return f"{','.join(map(str, _rgba(colour)))}:{offsets}"
