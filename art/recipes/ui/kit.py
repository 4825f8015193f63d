"""Layout nodes for the interface's buttons, plates, icons and texts. Their frames share one sheet."""

from functools import partial

from builder import svg
from builder.layout import button, group, label, sprite

from . import shapes
from .shapes import CREAM, GREEN, LIP, SHADOW_MARGIN, TEAL


class Kit:
    """Every method takes the keys common to all nodes (id, at, visible, ...) and returns a node."""

    LARGE_AREA = 150 * 150

    def __init__(self, res, sheet="images/ui/kit.jsn"):
        self.res = res
        self.palette = res.palette
        self._sheet = sheet

    def sheet_for(self, frame_name, area):
        """A large frame gets a sheet to itself, so that a screen loads little that it does not show."""
        return self.res.sheet(f"images/ui/{frame_name}.jsn" if area > self.LARGE_AREA else self._sheet)

    def frame(self, name, width, height, body, trim=True, state=""):
        """A frame of the kit's sheet, drawn around 0,0. `state` tells apart the looks of one thing."""
        name = f"{name}_{width:g}x{height:g}"
        return self.sheet_for(name, width * height).add(name + state, width, height, body, centred=True, trim=trim)

    def shape(self, name, width, height, body, **common):
        return sprite(self.frame(name, width, height, body), **common)

    # Plates

    def plank(self, width, height, radius=28, **common):
        margin = 2 * SHADOW_MARGIN
        return self.shape(f"plank{radius}", width + margin, height + margin, shapes.plank(width, height, radius),
                          **common)

    def card(self, width, height, radius=20, **common):
        return self.shape(f"card{radius}", width + 4, height + 4, shapes.card(width, height, radius), **common)

    def well(self, width, height, **common):
        return self.shape("well", width + 4, height + 4, shapes.well(width, height), **common)

    def hollow(self, width, height, **common):
        return self.shape("hollow", width, height, shapes.hollow(width - 2, height - 2), **common)

    def ribbon(self, width=524, **common):
        """Its title belongs 12 above `at`."""
        return self.shape("ribbon", width + 96, 176, shapes.ribbon(width), **common)

    # Icons

    def icon(self, name, size, line=TEAL.line, **common):
        canvas = 2 * round(size * 0.7)
        return self.shape(f"{name}_{line[1:]}", canvas, canvas, shapes.icon(name, size, line=line), **common)

    def badge(self, text, label_id, **common):
        """A red dot with a number, for the corner of a button."""
        return group(self.shape("badge", 44, 44, svg.use("badge")), label(text, 24, CREAM, id=label_id, at=(0, -1)),
                     **common)

    # Buttons

    def button(self, id, caption, *children, size=(340, 96), tone=GREEN, icon=None, label_id=None, font_size=None,
               **common):
        """A pill with a caption, which an `icon` may precede."""
        width, height = size
        icon_size, middle = round(height * 0.52), -LIP / 2
        text_x = icon_size * 0.6 if icon else 0
        face = [self.icon(icon, icon_size, tone.line, at=(height * 0.56 - width / 2, middle)) if icon else None,
                self.title(caption, font_size or round(height * 0.46), tone.line, id=label_id, at=(text_x, middle - 1))
                if caption or label_id else None]
        return self._pressable(f"pill_{tone.name}", (width, height + 4), partial(shapes.pill, width, height, tone),
                               face, children, id=id, **common)

    def knob(self, id, icons, *children, size=88, tone=TEAL, **common):
        """A round button. `icons` is a name, or several parted by blanks ("sound off")."""
        canvas = 2 * round(size * 0.68)
        return self._pressable(f"knob_{icons.replace(' ', '_')}_{tone.name}", (canvas, canvas),
                               partial(shapes.knob, icons, size, tone), children, id=id, **common)

    def _pressable(self, name, size, draw, *children, **common):
        normal = self.frame(name, *size, draw(pressed=False), trim=False)
        pressed = self.frame(name, *size, draw(pressed=True), trim=False, state="_pressed")
        return button(normal, children, pressed=pressed, **{"zoominontouch": True} | common)

    # Texts

    def title(self, text, size, outline=None, colour=CREAM, **options):
        """Light text with a dark outline: for wood, cloth and buttons."""
        return label(text, size, colour, outline=outline or self.palette["wood_line"], **options)

    def ink(self, text, size=28, **options):
        """Dark text for paper. Give it a `width` and a `height` to wrap."""
        return label(text, size, self.palette["ink"], **options)

    def figure(self, text, size=28, colour=None, **options):
        """Light text for a well."""
        return label(text, size, colour or self.palette["paper"], **options)
