"""The interface's shapes as SVG fragments, each centred on 0,0."""

from dataclasses import dataclass

from builder.svg import place, tag, use

CREAM = "#fffdf2"
GOLD = "#ffd23c"
SHADOW_MARGIN = 20
"""What a picture needs around a plank for its shadow."""
LIP = 9
"""How far a button's face stands above its base."""
KNOB_SIZE = 104

PRESSED_SINK = 6
_PICTURES = {"gear", "off", "heart", "cracked-heart", "coin", "star", "star-empty", "envelope", "arrow", "wand",
             "video", "clock"}


@dataclass(frozen=True)
class Tone:
    """The colours of a button: its face from top to bottom, the lip that it rests on, and its outline."""
    name: str
    face: tuple
    lip: str
    line: str


GREEN = Tone("green", ("#b4f050", "#5cc42c", "#3aa52c"), "#268a2c", "#17602c")
TEAL = Tone("teal", ("#74dce0", "#2f9fb8", "#2a84ac"), "#1f6490", "#173563")
RED = Tone("red", ("#ff8a86", "#ee3b54", "#d62848"), "#a5153a", "#6e0a2a")
PURPLE = Tone("purple", ("#b08cf5", "#6a48c0", "#5a38ac"), "#42288a", "#2a1466")
STONE = Tone("stone", ("#cfd5e2", "#929bb3", "#7d86a2"), "#626a88", "#3f4563")


def rounded(width, height, radius, x=0, y=0, **attributes):
    return tag("rect", x=x - width / 2, y=y - height / 2, width=width, height=height, rx=radius, **attributes)


def plank(width, height, radius=28):
    """Bevelled wood that casts a shadow."""
    return (tag("g", rounded(width, height, radius, class_="wood"), filter="url(#lift)")
            + rounded(width - 10, height - 10, radius - 5, fill="url(#grain)", stroke="url(#bevel)", stroke_width=5))


def card(width, height, radius=28, x=0, y=0):
    """Paper, for dark text."""
    return rounded(width, height, radius, x, y, class_="card")


def well(width, height, x=0, y=0):
    """A dark, fully rounded hollow, for light text."""
    return rounded(width, height, height / 2, x, y, class_="well")


def hollow(width, height, radius=20, x=0, y=0):
    """A shallow dent in paper that sets a few things apart."""
    return rounded(width, height, radius, x, y, fill="$paper_line", fill_opacity=0.14, stroke="$paper_line",
                   stroke_opacity=0.3, stroke_width=2)


def pill(width, height, tone, pressed=False):
    """A button without its caption. The middle of its face is LIP / 2 above 0,0."""
    sink = PRESSED_SINK if pressed else 0
    face_height, face_y = height - LIP - 4, sink - LIP / 2
    radius = face_height / 2
    paint = f"pill-{tone.name}"
    stops = [tag("stop", offset=i / 2, stop_color=colour) for i, colour in enumerate(tone.face)]
    shine = face_height * 0.38
    return "".join([
        tag("linearGradient", *stops, id=paint, x2=0, y2=1),
        rounded(width - 4, height - sink, radius + 2, y=sink / 2, fill=tone.lip, stroke=tone.line, stroke_width=4),
        rounded(width - 8, face_height, radius, y=face_y, fill=f"url(#{paint})"),
        rounded(width - radius, shine, shine / 2, y=face_y - radius + 5 + shine / 2, fill="url(#shine)"),
        rounded(width - 8, face_height, radius, y=face_y, fill="#000", opacity=0.1) if pressed else ""])


def icon(name, size=56, x=0, y=0, line=TEAL.line):
    """One of drawings/icons.svg, about `size` across. A glyph is cream with an outline of `line`."""
    if name in _PICTURES:
        return use(f"icon-{name}", x, y, scale=size / 56)
    layers = [use(f"glyph-{name}", fill=paint, stroke=paint, stroke_width=width)
              for paint, width in ((line, 13), (CREAM, 7))]
    return place(*layers, x=x, y=y, scale=size / 56)


def knob(icons, size, tone=TEAL, pressed=False):
    """A round wooden button. `icons` is a name, or several parted by blanks ("sound off")."""
    face = [icon(name, line=tone.line) for name in icons.split()]
    shade = tag("circle", r=50, fill="#000", opacity=0.12) if pressed else ""
    return place(use("knob", color=tone.face[1]), *face, shade, y=3 if pressed else 0, scale=size / KNOB_SIZE)


def ribbon(width):
    """A stitched banner whose front is `width` by 80; its tails reach 44 further on each side."""
    half = width / 2
    tail = (tag("path", d=f"M{38 - half}-14l-82 16 30 34-20 44 84-18Z", fill="#b81c40")
            + tag("path", d=f"M{8 - half} 46l42 16-2-26Z", fill=RED.line))
    front = tag("path", d=f"M{-half}-34q{half}-44 {width} 0l-8 80q{8 - half}-42 {16 - width} 0Z", fill="url(#cloth)",
                filter="url(#lift)")
    stitches = f"M{14 - half}-25q{half - 14}-41 {width - 28} 0M{20 - half} 33q{half - 20}-39 {width - 40} 0"
    return (tag("g", tail, place(tail, scale=(-1, 1)), front, stroke=RED.line, stroke_width=4)
            + tag("path", d=stitches, fill="none", stroke="#ffd76a", stroke_width=2.5, stroke_dasharray="9 8"))


def corner_leaves(half_width, y):
    """A pair of flowers whose leaves point at each other."""
    return use("leaves", -half_width, y, scale=0.9) + use("leaves", half_width, y, scale=(-0.9, 0.9))
