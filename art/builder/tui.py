"""The tree that layout.py's functions build, and how it is written as a version 3 .tui document."""

from dataclasses import dataclass

EASINGS = {name: code for code, name in enumerate([
    "step", "linear", "inSine", "outSine", "inOutSine", "inElastic", "outElastic", "inOutElastic",
    "inBounce", "outBounce", "inOutBounce", "inBack", "outBack", "outInBack"])}


@dataclass(frozen=True)
class Raw:
    """A position or size array of the file format, unit code included, written as it stands."""
    values: tuple


class Node:
    """One node record to be.

    `at` counts from the parent's `origin`, y downwards. `density` is the number of pixels per unit of the node's
    picture, by which every scale is divided. `keys` are further keys of the record; None leaves one out.
    """

    def __init__(self, kind, children=(), *, id=None, at=(0, 0), scale=1, anchor=(0.5, 0.5), origin=(0, 0), density=1,
                 **keys):
        self.kind = kind
        self.children = list(_flatten(children))
        self.id = id
        self.at = at
        self.scale = scale
        self.anchor = anchor
        self.origin = origin
        self.density = density
        self.keys = {key: value for key, value in keys.items() if value is not None}
        self.tracks = {}

    def animate(self, sequence, **tracks):
        """Gives the node keyframes in a sequence, and returns the node.

        A track is a list of (ms, value) or (ms, value, easing); the easing shapes the way to that key and is "linear"
        if left out. Tracks: at=(x, y), scale=number or pair, rotation=degrees, alpha=0..1, color="#rrggbb" and
        frame=Image (flipbooks only). visible= is just a list of times: shown at the first, hidden at the next, ...
        """
        self.tracks.setdefault(sequence, {}).update(tracks)
        return self

    def rest_at_start(self, sequence):
        """Poses the subtree as at the sequence's first keys, for what is shown before it plays. Returns the node."""
        for node in self.walk():
            for kind, keys in node.tracks.get(sequence, {}).items():
                if kind in ("at", "scale"):
                    setattr(node, kind, keys[0][1])
                elif kind in ("rotation", "alpha"):
                    node.keys[kind] = keys[0][1]
        return self

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()


def document(root, autoplay, loops, extra_sequences):
    names = [autoplay] if autoplay else []
    names += [name for node in root.walk() for name in node.tracks] + list(extra_sequences)
    ids = {name: index for index, name in enumerate(dict.fromkeys(names))}
    sequences = [{"name": name, "sequenceId": index, "autoPlay": name == autoplay} for name, index in ids.items()]
    header = {"ver": 3, "id": "root", "sequences": sequences}
    if loops is not None:
        header["timelineautoplayloop"] = loops
    return _record(root, (0, 0), ids) | header


def rgb(colour):
    """"#rrggbb" or "#rrggbbaa" as a list of bytes."""
    return list(bytes.fromhex(colour.lstrip("#")))


def _record(node, origin, sequence_ids):
    record = {"type": node.kind, "pos": _position(node.at, origin), "anchor": list(node.anchor), **node.keys}
    if node.id:
        record["id"] = node.id
    if (scale := _scale(node.scale, node)) != [1, 1]:
        record["scale"] = scale
    if node.tracks:
        record["animatedProperties"] = {
            str(sequence_ids[name]): dict(_track(kind, keys, node, origin) for kind, keys in tracks.items())
            for name, tracks in node.tracks.items()}
    if node.children:
        record["children"] = [_record(child, node.origin, sequence_ids) for child in node.children]
    return record


def _track(kind, keys, node, origin):
    if kind == "visible":
        return "visible", {"keyframes": [_keyframe(time, index % 2 == 0, "step") for index, time in enumerate(keys)]}
    name, convert = {
        "at": ("position", lambda at: _position(at, origin)),
        "scale": ("scale", lambda scale: _scale(scale, node)),
        "rotation": ("rotation", lambda degrees: round(degrees, 2)),
        "alpha": ("opacity", lambda alpha: round(alpha * 255)),
        "color": ("color", rgb),
        "frame": ("displayFrame", lambda image: [image.name, image.sheet]),
    }[kind]
    usual = "step" if kind == "frame" else "linear"
    return name, {"keyframes": [_keyframe(time, convert(value), *(easing or [usual])) for time, value, *easing in keys]}


def _keyframe(milliseconds, value, easing):
    return {"time": round(milliseconds) / 1000, "value": value, "easing": {"type": EASINGS[easing]}}


def _position(at, origin):
    if isinstance(at, Raw):
        return list(at.values)
    return [round(at[0] + origin[0], 2), round(at[1] + origin[1], 2), 1]


def _scale(scale, node):
    return [round(factor / node.density, 4) for factor in (scale if isinstance(scale, tuple) else (scale, scale))]


def _flatten(children):
    for child in children:
        if isinstance(child, Node):
            yield child
        elif child:
            yield from _flatten(child)
