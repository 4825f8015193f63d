"""ccb/scn_game.tui, from back to front."""

from builder import svg
from builder.layout import Raw, group, percent, pin, screen
from builder.motion import swing

from .bottom_bar import bottom_bar, drawer
from .parts import mascot, mascot_frame, play_kit
from .top_bar import top_bar

BACKGROUND_WIDTH = 768
IDLE_TIME = 6000


def declare(res):
    res.layout("ccb/scn_game.tui", screen(
        pin("top", group(id="grp_bg", at=(-BACKGROUND_WIDTH / 2, 0)), _motes(res), _onlooker(res)),
        top_bar(res),
        bottom_bar(res),
        _board_marks(),
        group(id="grp_mask"),
        group(id="grp_game"),
        group(id="grp_game_top"),
        drawer(res)))


def _board_marks():
    """The game centres the board halfway between these two.

    They are placed so that the board fits snugly between the bars on a screen 960 high (middle at 524), and that a
    taller screen gives most of its extra room to the sky (middle at 660 of 1136).
    """
    return [group(id="grp_match_meter", at=percent(50, 54.5)), group(id="grp_down", at=Raw((50, 435, 2, 0)))]


def _onlooker(res):
    """The mascot stands on the horizon, which is the board's top edge on a tall screen."""
    awake, blink = mascot_frame(res), mascot_frame(res, "blink")
    body = mascot(res, 108, at=(0, -47)).animate(
        "default", frame=[(1900, blink), (2040, awake), (5200, blink), (5340, awake), (IDLE_TIME, awake)])
    return group(body, id="grp_mascot", at=(-170, 334)).animate("default", scale=swing(IDLE_TIME, 1, (1.02, 0.97), 3))


def _motes(res):
    """Fireflies at dusk, sunlit pollen by day."""
    kit = play_kit(res)
    places = [(-250, 250), (-80, 280), (130, 255), (215, 292), (20, 228)]
    return [kit.shape("firefly", 36, 36, svg.use("firefly"), at=(x, y)).animate(
        "default", at=swing(IDLE_TIME, (x, y), (x + 22 * (-1) ** i, y - 14), 1 + i % 2),
        alpha=swing(IDLE_TIME, 1, 0.2, 2 + i % 3)) for i, (x, y) in enumerate(places)]
