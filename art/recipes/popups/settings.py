"""The map's settings: a switch each for sound and music."""

from builder.layout import group
from recipes.ui.dialog import DialogKit
from recipes.ui.shapes import STONE


def declare(res):
    kit = DialogKit(res)
    kit.dialog("ccb/pop_settings.tui", _switch(kit, "sound", -104), _switch(kit, "music", 104),
               title="Settings", mood="calm", height=340, paper_end=308)


def _switch(kit, subject, x):
    """Two buttons in one place; the game shows the one that tells the present state."""
    return group(kit.knob(f"btn_{subject}_on", subject, size=128),
                 kit.knob(f"btn_{subject}_off", f"{subject} off", size=128, tone=STONE, visible=False),
                 kit.ink(subject.capitalize(), 30, at=(0, 98)), at=(x, 156))
