"""What the play screen's layouts share: their sheet and the edition's mascot."""

from builder import svg
from builder.layout import flipbook
from recipes.ui.kit import Kit

MASCOT_SIZE = 140


def play_kit(res):
    """The interface kit, with its frames on the play screen's own sheet."""
    return Kit(res, res.sheet("images/game/hud.jsn", preload="game").name)


def mascot_frame(res, mood="calm"):
    name = res.edition.mascot_drawing(mood)
    return play_kit(res).frame(name, MASCOT_SIZE, MASCOT_SIZE, svg.symbol(name, MASCOT_SIZE))


def mascot(res, size=MASCOT_SIZE, mood="calm", **common):
    return flipbook(mascot_frame(res, mood), scale=size / MASCOT_SIZE, **common)
