"""The frame that every popup shares: a wooden panel with a sheet of paper, a ribbon, the mascot and a close button."""

from builder import svg
from builder.layout import group, pin, screen, sprite
from builder.motion import swing

from . import shapes
from .kit import Kit
from .shapes import GREEN, RED, SHADOW_MARGIN, TEAL

PANEL_WIDTH = 532
PAPER_WIDTH = 476
TEXT_WIDTH = 430
ENTRANCE = "enter"
IDLE_TIME = 60_000
"""For how long, in ms, an entrance goes on with small movements once the popup has arrived."""

_PAPER_TOP = 30
_MASCOT_SIZE = 160
_MASCOT_HEADROOM = 186
_RIBBON_HEADROOM = 50


class DialogKit(Kit):
    """Within a dialog, x counts from the middle of the panel and y from its top edge."""

    LARGE_AREA = 130 * 130

    def __init__(self, res):
        super().__init__(res, "images/ui/popups.jsn")

    def dialog(self, name, *content, height, paper_end, title="", mood=None, ribbon=True, close=True, behind=None,
               footroom=0, entrance=False, autoplay=None):
        """Declares a popup's layout.

        `mood` seats the mascot on top: "calm", "happy", "sad" or "cheer". `footroom` is what the content needs below
        the panel. With `entrance` the popup grows into view by its own sequence, for those that open without a slide.
        """
        headroom = _MASCOT_HEADROOM if mood else _RIBBON_HEADROOM
        mascot = self.mascot(mood, -44 if ribbon else 4, alive=entrance) if mood else None
        parts = group(behind, self._panel(height, paper_end), self._heading(title) if ribbon else None, mascot,
                      self.knob("btn_close", "close", size=72, at=(252, -34 if ribbon else 14)) if close else None,
                      content, at=(0, (headroom - height - footroom) // 2))
        whole = pin("centre", parts, scale=0.6 if entrance else 1)
        if entrance:
            whole.animate(ENTRANCE, scale=[(0, 0.6), (320, 1, "outBack")])
        self.res.layout(name, screen(whole), autoplay=ENTRANCE if entrance else autoplay)

    def heading_text(self, text, **common):
        return self.title(text, 44, RED.line, at=(0, -2), **common)

    def paragraph(self, text, y, size=28, **common):
        return self.ink(text, size, width=TEXT_WIDTH, height=4 * size, at=(0, y), **common)

    def main_button(self, id, caption, y, *children, **options):
        return self.button(id, caption, *children, at=(0, y), **{"breath": True} | options)

    def side_button(self, id, caption, at, tone=TEAL, **options):
        return self.button(id, caption, size=(216, 72), tone=tone, at=at, **options)

    def price_button(self, id, caption, price, y):
        """A main button that ends in a coin and the label lbl_price."""
        face = group(self.title(caption, 38, GREEN.line, at=(-66, 0)), self.icon("coin", 48, at=(76, 1)),
                     self.title(str(price), 38, GREEN.line, id="lbl_price", at=(132, 0)), at=(0, -5))
        return self.main_button(id, "", y, face, size=(400, 96))

    def wallet(self, y):
        """The player's points, in the label lbl_gold."""
        return group(self.well(170, 44), self.icon("coin", 50, at=(-78, 0)),
                     self.figure("0", 26, id="lbl_gold", at=(14, -1)), at=(0, y))

    def stage_badge(self):
        """The rosette of the level's stage, which the game fills in and pops in. It sits in the top left corner,
        across from the close button."""
        rosette = self.shape("stage_badge", 112, 144, svg.use("stage-badge", y=0))
        return group(rosette, self.title("", 28, "#5a2c10", id="lbl_stage", at=(0, -1)), id="grp_stage",
                     at=(-250, -30))

    def showpiece(self, *content, y):
        """Things set in a pool of light on the paper."""
        glow = self.shape("glow", 120, 120, svg.tag("circle", r=60, fill="url(#g-glow)"), scale=(3.2, 1.6))
        return group(glow, content, at=(0, y))

    def mascot(self, mood, feet_y, alive=False):
        """One that is `alive` hops as the popup arrives, and breathes from then on."""
        drawing = svg.symbol(self.res.edition.mascot_drawing(mood), _MASCOT_SIZE)
        figure = self.shape(f"mascot_{mood}", _MASCOT_SIZE, _MASCOT_SIZE, drawing, at=(0, -0.43 * _MASCOT_SIZE))
        node = group(figure, at=(0, feet_y))
        if alive:
            hop = [(0, (0, feet_y)), (260, (0, feet_y - 22), "outSine"), (620, (0, feet_y), "outBounce")]
            breaths = swing(IDLE_TIME, 1, (1.03, 0.96), IDLE_TIME // 2000)
            node.animate(ENTRANCE, at=hop, scale=breaths)
        return node

    def _heading(self, title):
        return [self.ribbon(at=(0, 12)), self.heading_text(title, id="lbl_title")]

    def _panel(self, height, paper_end):
        """A file of its own, so that only the panel of an open popup takes up memory."""
        paper_height = paper_end - _PAPER_TOP
        body = (shapes.plank(PANEL_WIDTH, height, 46)
                + shapes.card(PAPER_WIDTH, paper_height, y=_PAPER_TOP + (paper_height - height) / 2)
                + shapes.corner_leaves(PAPER_WIDTH / 2, paper_end - height / 2 - 4))
        picture = self.res.picture(f"images/ui/panel_{height}_{paper_end}.png", PANEL_WIDTH + 2 * SHADOW_MARGIN,
                                   height + 2 * SHADOW_MARGIN, body, density=2, centred=True)
        return sprite(picture, at=(0, height / 2))
