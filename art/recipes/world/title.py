"""The title and loading scenes, the title picture that the map's main menu shares, and the app icon."""

import random

from builder import svg
from builder.layout import FULL, group, label, pin, rect, screen, sprite

from . import ambience, mascot, terrain, vista
from .ambience import PERIOD, SEQUENCE
from .props import Prop
from .themes import theme_of

_SHEET = "images/title/title.jsn"
_HORIZON = 530
_PERCH = (0, 132)
"""Where the mascot stands, from the middle of the screen."""
_PIECES = ("piece-11", "piece-16", "piece-15", "piece-12", "piece-13", "piece-14")
_LOADING_PERIOD = 1200
_ICONS = {"images/icon.png": 256, "/Icon.png": 96, "/Icon-xhdpi.png": 96}


def declare(res):
    theme, sheet = theme_of(res), res.sheet(_SHEET)
    chance = random.Random(5)
    fliers = [ambience.flier(sheet, theme, chance.choice((-1, 1)) * chance.uniform(150, 290), chance.uniform(-80, 400),
                             chance, 0.7)
              for _ in range(10 if theme.dusk else 4)]
    parade = _parade(sheet, 88, PERIOD / 4, 4, at=(0, 330))
    res.layout("ccb/scn_mainmenu.tui", screen(pin("centre", title_picture(res), fliers, parade), version_corner(theme)),
               autoplay=SEQUENCE, loops=0)
    res.layout("ccb/scn_loading.tui", _loading_scene(res, theme), autoplay=SEQUENCE, loops=0)
    for name, size in _ICONS.items():
        res.picture(name, size, size, svg.place(_icon(res.edition, theme), scale=size / 256))


def title_picture(res):
    """The landscape, the wordmark and the mascot, about the middle of the screen."""
    theme, sheet = theme_of(res), res.sheet(_SHEET)
    backdrop = res.picture("images/title/title.jpg", vista.WIDTH, vista.HEIGHT, _title_landscape(theme), density=1.25)
    wordmark = sprite(sheet.add("wordmark", 640, 220, _wordmark(res.edition.title, theme), centred=True),
                      at=(0, -300), scale=0.95)
    wordmark.animate(SEQUENCE, at=ambience.swing((0, -300), (0, -308), 2))
    return group(sprite(backdrop), wordmark, mascot.idling(sheet, res.edition, 290, SEQUENCE, PERIOD, at=_PERCH))


def version_corner(theme):
    """The version, under the patch that opens the debug console."""
    return pin("bottom_right", label("", 20, "#fffdf2", 240, align="right", outline=theme.shade, id="lbl_ver",
                                     at=(-136, -26)),
               rect((120, 70), "#000000", id="btn_admin", at=(-60, -35), alpha=0.01))


def _title_landscape(theme):
    sky, region = theme.backgrounds[0][0], theme.regions[0]
    x, y = vista.WIDTH / 2 + _PERCH[0], vista.HEIGHT / 2 + _PERCH[1]
    home, left, right = region.sights[0][0], *region.creatures
    features = [home.drawn(612, 668, 0.8), theme.wayside.drawn(168, 742, 1.45), svg.use("title-stump", x, y),
                Prop("toadstools", "#9548ea" if theme.dusk else "#ee3b48").drawn(x + 118, y + 80, 1.6),
                Prop("lupins", "#ff82c2").drawn(x - 122, y + 80, 1.4), left.drawn(222, 796, 1.2),
                right.drawn(592, 800, 1.2, mirrored=True)]
    overhead = vista.canopy(356) + vista.fireflies(_HORIZON) if theme.dusk else svg.use("balloon", 140, 410, scale=0.8)
    return vista.vista(theme, sky, region, _HORIZON, "".join(features)) + overhead


def _wordmark(name, theme):
    def lettering(y, paint, width):
        return svg.text(name, 84, y=y, fill=paint, stroke=paint, stroke_width=width, font_family="Comfortaa",
                        letter_spacing=3.5)

    outline = "#5a2c10" if theme.dusk else "#173563"
    definition, gold = terrain.gradient(("#fffbd0", "#ffd83c", "#f58a1c"), (0.2, 0.55, 0.85))
    rim = svg.tag("g", lettering(35, "#fff3d6", 32), lettering(28, "#fff3d6", 32), filter="url(#lift)")
    sprigs = svg.use("leaves", -252, 62, scale=0.8, rotate=8) + svg.use("leaves", 252, 62, scale=(-0.8, 0.8), rotate=-8)
    sparks = "".join(svg.use("spark", x, y, scale=size)
                     for x, y, size in ((-232, -62, 1.5), (150, -62, 1.1), (282, -34, 1.3)))
    return "".join([definition, rim, lettering(35, outline, 22), lettering(28, outline, 22),
                    lettering(31, "#c4620f", 5.5), lettering(27, gold, 4.5), sprigs, sparks])


def _parade(sheet, size, beat, beats, **common):
    """A row of pieces, through which a hop runs once in every beat."""
    nodes = []
    for index, piece in enumerate(_PIECES):
        x = (index - (len(_PIECES) - 1) / 2) * size
        places, scales = [(0, (x, 0))], [(0, 1)]
        for start in (beat * count + 20 + index * 100 for count in range(beats)):
            places += [(start, (x, 0)), (start + 220, (x, -size * 0.4), "outSine"), (start + 440, (x, 0), "inSine")]
            scales += [(start + 430, 1), (start + 490, (1.12, 0.86)), (start + 650, 1, "outSine")]
        image = sheet.add(f"{piece}_{size}", size, size, svg.symbol(piece, size), centred=True)
        nodes.append(sprite(image, at=(x, 0)).animate(SEQUENCE, at=places, scale=scales))
    return group(nodes, **common)


def _loading_scene(res, theme):
    sheet = res.sheet("images/title/loading.jsn")
    backdrop = res.picture("images/title/loading.jpg", vista.WIDTH, vista.HEIGHT,
                           vista.vista(theme, theme.backgrounds[0][0], theme.regions[0], _HORIZON - 100))
    half = _LOADING_PERIOD / 2
    runner = sprite(mascot.pose(sheet, res.edition, 220, "cheer"), at=(0, -30)).animate(
        SEQUENCE, rotation=[(0, -3), (half, 5, "inOutSine"), (_LOADING_PERIOD, -3, "inOutSine")],
        scale=[(0, 1), (half, 1.05, "inOutSine"), (_LOADING_PERIOD, 1, "inOutSine")])
    caption = label("Loading...", 44, "#fffdf2", outline=theme.shade, id="lbl_loading", at=(0, 240))
    return screen(rect(FULL, theme.shade, id="mask", anchor=(0, 1)),
                  pin("centre", sprite(backdrop), runner, _parade(sheet, 68, _LOADING_PERIOD, 1, at=(0, 160)), caption))


def _icon(edition, theme):
    sky = theme.backgrounds[0][0]
    tile = {"x": 8, "y": 8, "width": 240, "height": 240, "rx": 54}
    scene = [svg.place(terrain.skyline(theme, sky, 512, 340),
                       svg.place(terrain.hill(512, 140, theme.regions[0].ground), y=396),
                       scale=0.5), svg.symbol(edition.mascot_drawing("happy"), 216, 128, 134)]
    return "".join([svg.tag("clipPath", svg.tag("rect", **tile), id="tile"),
                    svg.tag("g", *scene, clip_path="url(#tile)"),
                    svg.tag("rect", **tile, fill="none", stroke="$wood_line", stroke_width=14),
                    svg.tag("rect", **tile, fill="none", stroke="url(#bevel)", stroke_width=8)])
