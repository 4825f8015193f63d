"""Hills, skies and horizons as SVG fragments, in the units of the drawings."""

import math
import random

from builder.svg import place, tag, use

HILL_SWELL = 28
"""How far a crest rises above, or sinks below, its middle line."""


def gradient(colours, offsets=None):
    """A top-to-bottom gradient: its definition, and the paint that names it."""
    name = "fade" + "".join(colour[1:] for colour in colours)
    offsets = offsets or [index / (len(colours) - 1) for index in range(len(colours))]
    stops = [tag("stop", offset=offset, stop_color=colour) for offset, colour in zip(offsets, colours)]
    return tag("linearGradient", *stops, id=name, x2=0, y2=1), f"url(#{name})"


def blend(first, second, share):
    """The colour that lies `share` of the way from the first to the second."""
    channels = zip(bytes.fromhex(first[1:]), bytes.fromhex(second[1:]))
    return "#" + bytes(round(a + (b - a) * share) for a, b in channels).hex()


def _crest(x, phase, swell):
    return swell * (0.72 * math.sin(x / 105 + phase) + 0.28 * math.sin(x / 61 + 2 * phase))


def _crest_line(width, phase, swell):
    return "M" + "L".join(f"{x} {_crest(x, phase, swell):.1f}" for x in range(-8, width + 16, 8))


def hill(width, height, colours, phase=0, swell=HILL_SWELL):
    """A dappled slope whose crest waves about y = 0."""
    definition, paint = gradient(colours, (0, 0.36, 0.9))
    crest = _crest_line(width, phase, swell)
    chance = random.Random(1)
    dapples = []
    for _ in range(width * height // 5000):
        x, y, size = chance.uniform(0, width), chance.uniform(swell + 14, height - 10), chance.uniform(5, 20)
        dapples.append(tag("ellipse", cx=x, cy=y, rx=size, ry=size * 0.3, opacity=0.16,
                           fill=chance.choice(colours[::2])))
    blades = [use("grass", x, _crest(x, phase, swell) + 3, scale=chance.uniform(0.35, 0.6), color=colours[0])
              for x in chance.sample(range(width), width // 28)]
    return "".join([definition, tag("path", d=f"{crest}V{height}H-8Z", fill=paint), *dapples, *blades,
                    tag("path", d=crest, fill="none", stroke=colours[0], stroke_width=4)])


def skyline(theme, sky, width, horizon):
    """Everything from the top of a picture down to the land, which must begin by 50 below `horizon`."""
    definition, paint = gradient(sky.colours, (0, 0.38, 0.6, 0.82, 1))
    return "".join([definition, tag("rect", width=width, height=horizon + 10, fill=paint),
                    _stars(width, horizon * 0.62) if sky.starry else "", _luminary(theme, sky, width, horizon),
                    _clouds(theme, sky, width, horizon),
                    (_downs if theme.dusk else _lake_and_peaks)(sky, width, horizon)])


def _stars(width, height):
    chance = random.Random(2)
    return "".join(use("spark", chance.uniform(0, width), chance.uniform(0, height), opacity=chance.uniform(0.5, 1),
                       scale=chance.uniform(0.5, 0.8) if index % 9 == 0 else chance.uniform(0.16, 0.3))
                   for index in range(round(width * height / 2600)))


def _luminary(theme, sky, width, horizon):
    if sky.low_sun:
        return place(tag("ellipse", rx=340, ry=140, fill="url(#g-glow)"), tag("circle", r=46, fill="#fff4c4"),
                     x=width * 0.52, y=horizon - 30)
    if theme.dusk:
        return use("crescent", width * 0.66, horizon - 78)
    return use("high-sun", width * 0.8, horizon * 0.26)


def _clouds(theme, sky, width, horizon):
    if theme.dusk:
        spots, squash, opacity = ((0.2, 0.76, 1), (0.8, 0.8, 0.9), (0.98, 0.66, 0.6)), 0.6, 0.42
    else:
        spots, squash, opacity = ((0.1, 0.28, 0.9), (0.56, 0.2, 0.55), (0.94, 0.52, 1), (0.3, 0.66, 0.7)), 0.9, 0.92
    return "".join(use("cumulus", width * x, horizon * y, scale=(size, size * squash), color=sky.clouds,
                       opacity=opacity)
                   for x, y, size in spots)


def _ridge(width, y, colour, phase, swell):
    return place(tag("path", d=f"{_crest_line(width, phase, swell)}V140H-8Z", fill=colour), y=y)


def _far_firs(width, y, colour, size):
    """Two stands that dwindle from the sides towards the middle."""
    chance = random.Random(y)
    reach = width * 0.34
    return "".join(use("fir-outline", x if left else width - x, y + chance.uniform(-3, 3), fill=colour,
                       scale=size * (1 - 0.62 * x / reach) * chance.uniform(0.78, 1.1))
                   for left in (True, False) for x in range(4, round(reach), round(44 * size)))


def _downs(sky, width, horizon):
    far, near = sky.ranges
    nearest = blend(near, "#1c5c78", 0.6)
    return "".join([_ridge(width, horizon - 30, far, 3.6, 20), _ridge(width, horizon + 2, near, 3.9, 9),
                    _far_firs(width, horizon + 8, near, 0.72), _ridge(width, horizon + 36, nearest, 0.6, 8),
                    _far_firs(width, horizon + 52, nearest, 0.8)])


def _lake_and_peaks(sky, width, horizon):
    far, near = sky.ranges
    haze = blend(far, sky.colours[-1], 0.45)
    peaks = [use("snow-peak", width * x, horizon - 16, scale=(size * 1.1, size), color=colour)
             for x, size, colour in ((0.02, 0.6, haze), (0.38, 0.52, haze), (0.7, 0.56, haze), (1, 0.5, haze),
                                     (0.2, 0.7, far), (0.84, 0.66, far), (0.54, 0.8, far))]
    definition, paint = gradient(("#a8f0ec", "#2ec4c9", "#24a4c0"))
    glints = "".join(f"M{width * x:.0f} {horizon + y}h{length}" for x, y, length in
                     ((0.3, -4, 50), (0.56, -6, 70), (0.42, 8, 60), (0.66, 14, 44), (0.2, 16, 40), (0.5, 26, 50)))
    return "".join([*peaks, _ridge(width, horizon - 26, near, 1, 3), _far_firs(width, horizon - 18, near, 0.42),
                    definition, tag("rect", y=horizon - 14, width=width, height=110, fill=paint),
                    tag("path", d=glints, stroke="#fff", stroke_width=2.5, opacity=0.6),
                    use("sailing-boat", width * 0.68, horizon + 6, scale=0.5)])
