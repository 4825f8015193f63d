"""What the effects are made of: flashes, rings and bursts of small things, all in one sequence."""

import math
import random

from builder import svg
from builder.layout import group, sprite
from builder.motion import fade_through
from recipes.board.codes import COLOURS
from recipes.ui.shapes import GOLD

PLAY = "default"


class Effects:
    """Makes the nodes of effects and declares their layouts. Sizes are board units, times milliseconds."""

    def __init__(self, res):
        self.res = res
        self._sheet = res.sheet("images/game/effects.jsn", density=1, preload="game")

    def declare(self, name, *children):
        """An effect may be on show before it plays, so it rests in its first pose."""
        self.res.layout(f"ccb/effects/{name}.tui", group(*children).rest_at_start(PLAY), autoplay=PLAY)

    # Pictures

    def frame(self, name, width, height, body):
        return self._sheet.add(name, width, height, body, centred=True)

    def bit(self, name):
        """One of the pieces of debris in drawings/board.svg."""
        return self.frame(f"bit_{name}", 76, 76, svg.use(f"bit-{name}"))

    def spark(self, colour=GOLD):
        body = svg.use("spark", scale=2.3, stroke=colour, stroke_width=3.2, paint_order="stroke")
        return self.frame(f"spark_{colour[1:]}", 60, 60, body)

    def dot(self, colour):
        body = svg.tag("circle", r=11, fill=colour) + svg.tag("circle", cx=-3, cy=-3, r=4, fill="#fff", opacity=0.8)
        return self.frame(f"dot_{colour[1:]}", 28, 28, body)

    def rainbow(self):
        return [self.spark(colour) for colour in COLOURS.values()]

    def glow(self, paint="g-glow"):
        return self.frame(f"glow_{paint}", 200, 200, svg.tag("circle", r=100, fill=f"url(#{paint})"))

    def rays(self):
        beams = [svg.tag("path", d="M0 0l-19-126h38Z", transform=f"rotate({turn})") for turn in range(0, 360, 36)]
        wheel = svg.tag("g", svg.tag("circle", r=128, fill="url(#fx-ray)", clip_path="url(#beams)"), filter="url(#fx-soft)")
        return self.frame("rays", 256, 256, svg.tag("clipPath", *beams, id="beams") + wheel)

    def star(self):
        return self.frame("star", 140, 140, svg.symbol("star", 140))

    def trail(self, length, thickness, **common):
        """A tail of light that starts at the origin and fades to the right."""
        tail = self.frame("trail", 256, 80, '<path d="M-92-36L128 0L-92 36a36 36 0 0 1 0-72Z" fill="url(#fx-trail)"/>')
        return group(sprite(tail, at=(92, 0)), scale=(length / 220, thickness / 72), **common)

    # Moving parts

    def flash(self, start, length, size, paint="g-glow", peak=1):
        """A ball of light, `size` across."""
        return sprite(self.glow(paint), blendmode="add").animate(
            PLAY, scale=[(start, size / 500), (start + length, size / 200, "outSine")],
            alpha=fade_through(start, length, hold=0.3, peak=peak))

    def ring(self, start, length, size, colour="#fff6c4"):
        """A shock wave that grows to `size` across."""
        circles = [svg.tag("circle", r=88, fill="none", stroke=colour, stroke_width=width, opacity=opacity)
                   for width, opacity in ((20, 0.25), (8, 1))]
        return sprite(self.frame(f"ring_{colour[1:]}", 200, 200, "".join(circles))).animate(
            PLAY, scale=[(start, size / 600), (start + length, size / 180, "outSine")],
            alpha=fade_through(start, length, hold=0.35))

    def sunburst(self, start, length, size):
        return sprite(self.rays(), blendmode="add").animate(
            PLAY, scale=[(start, size / 700), (start + length / 2, size / 256, "outSine")],
            rotation=[(start, 0), (start + length, length / 14)], alpha=fade_through(start, length))

    def burst(self, images, count, start, length, reach, size=1, fall=0, spin=160):
        """Things flying apart, all gone by start + length. With `fall` they are tossed up and drop that far."""
        chance = random.Random(count * reach + length)  # Seeded, so that every build gives the same files.
        flying = []
        for i in range(count):
            angle = math.tau * (i + chance.uniform(-0.3, 0.3)) / count
            distance = reach * chance.uniform(*((0.55, 0.8) if i % 2 else (0.85, 1)))
            end = start + length * (chance.uniform(0.75, 1) if i else 1)
            scale = size * chance.uniform(0.7, 1.1)
            x, y = math.cos(angle) * distance, math.sin(angle) * distance
            flying.append(sprite(images[i % len(images)]).animate(
                PLAY, at=[(start, (x * 0.25, y * 0.25)), (end, (x, y), "outSine")],
                scale=[(start, scale * 0.6), (start + length * 0.2, scale, "outSine"), (end, scale * 0.45, "inSine")],
                rotation=[(start, math.degrees(angle)), (end, math.degrees(angle) + chance.uniform(-spin, spin))],
                alpha=fade_through(start, end - start, rise=0.06, hold=0.65)))
        toss = [(start, (0, 0)), (start + length * 0.3, (0, -fall * 0.35), "outSine"), (start + length, (0, fall), "inSine")]
        return group(flying).animate(PLAY, at=toss) if fall else flying

    def twinkles(self, places, start, length, rise=0, colour=GOLD):
        """Sparks that light up and go out, one after the other."""
        each = length / 2
        step = (length - each) / max(len(places) - 1, 1)
        return [sprite(self.spark(colour)).animate(
            PLAY, scale=[(time, 0.1), (time + each / 2, 1, "outSine"), (time + each, 0.1, "inSine")],
            at=[(time, (x, y)), (time + each, (x, y - rise))], alpha=fade_through(time, each, hold=0.9))
            for i, (x, y) in enumerate(places) for time in [start + i * step]]
