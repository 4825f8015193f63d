"""Small helpers for writing SVG fragments. In attribute names an underscore stands for a hyphen."""

from xml.sax.saxutils import escape


def tag(name, *content, **attributes):
    written = "".join(f' {key.rstrip("_").replace("_", "-")}="{_value(value)}"'
                      for key, value in attributes.items() if value is not None)
    return f"<{name}{written}>{''.join(content)}</{name}>"


def place(*content, x=0, y=0, scale=1, rotate=0, **attributes):
    """A group that is scaled (by a number or a pair), rotated and then moved."""
    scale_x, scale_y = scale if isinstance(scale, tuple) else (scale, scale)
    transform = f"translate({x:g} {y:g})rotate({rotate:g})scale({scale_x:g} {scale_y:g})"
    return tag("g", *content, transform=transform, **attributes)


def use(drawing, x=0, y=0, **placing):
    """A drawing with its own origin at (x, y)."""
    return place(tag("use", href=f"#{drawing}"), x=x, y=y, **placing)


def symbol(drawing, size, x=0, y=0, **placing):
    """A square <symbol>, `size` across, with its middle at (x, y)."""
    return place(tag("use", href=f"#{drawing}", x=-size / 2, y=-size / 2, width=size, height=size), x=x, y=y, **placing)


def text(words, size, x=0, y=0, fill="#fffdf2", outline=None, **attributes):
    """Text centred on x with its baseline at y. The outline is a fifth of the size and lies behind the fill."""
    if outline:
        attributes = {"stroke": outline, "stroke_width": size / 5, "paint_order": "stroke"} | attributes
    return tag("text", escape(str(words)), x=x, y=y, font_size=size, fill=fill, **attributes)


def _value(value):
    return f"{value:g}" if isinstance(value, float) else value
