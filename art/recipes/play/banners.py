"""The banners over the board: the level's goals, its success, and the arrow's instructions."""

from builder import svg
from builder.layout import FULL, group, percent, pin, rect, screen, sprite
from builder.motion import fade_through, swing
from recipes.effects.particles import PLAY, Effects
from recipes.ui import shapes

from .goal_panel import challenge_view
from .parts import mascot, play_kit

SUCCESS_TIME = 2500


def declare(res):
    kit = play_kit(res)
    # Too faint to see, but a touch anywhere lands on it and sends the banner away.
    touch_catcher = rect(FULL, "#000000", at=percent(50, 50), alpha=0.01)
    res.layout("ccb/pop_level_start.tui", screen(touch_catcher, pin("centre", _goals(kit))))
    dimmer = rect(FULL, "#0b0926", at=percent(50, 50))
    dimmer.animate(PLAY, alpha=fade_through(0, SUCCESS_TIME, rise=0.1, hold=0.88, peak=0.55))
    res.layout("ccb/itm_success.tui", screen(dimmer, pin("centre", _success(kit))).rest_at_start(PLAY), autoplay=PLAY)
    res.layout("ccb/itm_arrow_banner.tui", screen(pin("top", _arrow_instructions(kit))).rest_at_start("in"))


def _goals(kit):
    return [mascot(kit.res, 150, "happy", at=(0, -196)), kit.plank(580, 280, 44), kit.card(532, 176, 26, at=(0, 28)),
            kit.title("", 34, id="lbl_title", at=(0, -98)), challenge_view(kit.res, at=(0, 28)),
            [kit.shape("leaves", 110, 110, svg.use("leaves", scale=0.9), at=(262 * side, 118), scale=(-side, 1))
             for side in (-1, 1)]]


def _success(kit):
    fx = Effects(kit.res)
    hero = group(mascot(kit.res, 170, "cheer")).animate(
        PLAY, scale=[(160, 0.01), (460, 1, "outBack")],
        at=[(160, (0, -20))] + [(460 + time, at, easing) for time, at, easing in swing(1600, (0, -124), (0, -148), 4)])
    ribbon = group(kit.ribbon(500), kit.title("Goals complete!", 48, shapes.RED.line, id="lbl_title", at=(0, -14)))
    ribbon.animate(PLAY, scale=[(0, (0.1, 0.6)), (340, 1, "outBack")])
    rays = sprite(fx.rays(), at=(0, -70), scale=3.2, blendmode="add").animate(
        PLAY, rotation=[(0, 0), (SUCCESS_TIME, 70)], alpha=fade_through(0, SUCCESS_TIME, hold=0.85, peak=0.75))
    confetti = [group(fx.burst(fx.rainbow(), 14, start, 1100, 220, size=0.6, fall=110), at=(x, -110))
                for start, x in ((200, 0), (650, -170), (1050, 170))]
    return group(rays, hero, ribbon, confetti).animate(
        PLAY, scale=[(SUCCESS_TIME - 300, 1), (SUCCESS_TIME, 0.5, "inBack")],
        alpha=fade_through(0, SUCCESS_TIME, rise=0.04, hold=0.94))


def _arrow_instructions(kit):
    hidden, shown = (0, -130), (0, 104)
    banner = group(kit.plank(632, 192, 38), kit.card(592, 152, 24), kit.icon("arrow", 96, at=(-212, 0)),
                   kit.ink("Take aim!", 38, id="lbl_title", at=(50, -24)),
                   kit.ink("Tap what the arrow should hit.", 27, id="lbl_des", at=(50, 24)))
    return banner.animate("in", at=[(0, hidden), (320, shown, "outBack")]).animate(
        "out", at=[(0, shown), (260, hidden, "inBack")])
