"""Stars, sunbursts and confetti."""

import math
import random

from builder import svg
from builder.layout import emitter, group, sprite
from builder.motion import swing
from recipes.ui.dialog import ENTRANCE, IDLE_TIME

_STARS = ((-137, 23, -15, 118), (0, 0, 0, 150), (137, 23, 15, 118))  # x, y, rotation, size
_CONFETTI_COLOURS = ("#ffcd2a", "#ff82c2", "#7fe0e0", "#b4f050")
_CONFETTI_SIZE = (600, 220)


def declare(res):
    # The game only places this effect, so it is an emitter, which needs no playing.
    spark = res.picture("images/ui/star_spark.png", 64, 64, svg.use("spark", scale=3.1), centred=True)
    colours = {f"{end}Color{channel}": value
               for end, rgba in (("start", (1, 0.82, 0.2, 1)), ("finish", (1, 0.55, 0.1, 0.3)))
               for channel, value in zip(("Red", "Green", "Blue", "Alpha"), rgba)}
    res.layout("ccb/lonely_effects/level_clear_star_fx.tui", group(emitter(spark, {
        "maxParticles": 48, "duration": 0.35, "particleLifespan": 0.7, "particleLifespanVariance": 0.2,
        "angle": -90, "angleVariance": 180, "speed": 230, "speedVariance": 70, "gravityx": 0, "gravityy": 220,
        "startParticleSize": 40, "startParticleSizeVariance": 14, "finishParticleSize": 6,
        "rotationEnd": 90, "rotationEndVariance": 180, "blendFuncDestination": 771, **colours})))


def star_row(kit, visible=True, **common):
    """Three hollows with the stars star1_ani to star3_ani in them."""
    hollows = [kit.icon("star-empty", size, at=(x, y), rotation=turn) for x, y, turn, size in _STARS]
    stars = [group(_big_star(kit, size), id=f"star{number}_ani", at=(x, y), rotation=turn, visible=visible)
             for number, (x, y, turn, size) in enumerate(_STARS, 1)]
    return group(hollows, stars, id="grp_star", **common)


def fanfare(kit, moving):
    """What shines from behind a dialog when the player has won."""
    rays = kit.res.picture("images/ui/sunburst.png", 880, 880, svg.use("sunburst", scale=4.4), density=0.75,
                           centred=True)
    confetti = kit.res.picture("images/ui/confetti.png", *_CONFETTI_SIZE, _confetti(), density=2, centred=True)
    turning, thrown = sprite(rays, at=(0, 40)), group(sprite(confetti, at=(0, -100)))
    if moving:
        turning.animate(ENTRANCE, rotation=[(0, 0), (IDLE_TIME, 540)])
        sway = swing(IDLE_TIME, -2, 2, IDLE_TIME // 4000)
        thrown.animate(ENTRANCE, scale=[(0, 0.2), (700, 1, "outBack")], rotation=sway)
    return [turning, thrown]


def _big_star(kit, size):
    return kit.shape("big_star", size + 40, size + 40,
                     svg.tag("g", svg.symbol("star", size * 1.18), filter="url(#lift)"))


def _confetti():
    chance = random.Random(7)
    pieces = [svg.use("spark", x, y, scale=size) for x, y, size in ((-150, 10, 1.6), (150, -20, 2), (-250, -50, 1))]
    for i in range(36):
        angle, reach = math.pi * (i + 0.5) / 36, chance.uniform(0.55, 1)
        stroke = svg.tag("path", d="M-4 0h8", stroke=_CONFETTI_COLOURS[i % 4], stroke_width=8)
        pieces.append(svg.place(stroke, x=288 * reach * math.cos(angle), y=60 - 158 * reach * math.sin(angle) ** 0.5,
                                rotate=chance.uniform(0, 180)))
    return "".join(pieces)
