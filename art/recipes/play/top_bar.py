"""The HUD above the board: moves, goals, the star dial and the match meter."""

import math

from builder import svg
from builder.layout import Raw, bitmap_label, container, flipbook, group, label, pin, sprite
from builder.motion import fade_through, shake, swing
from recipes.board.goal_icons import goal_icon
from recipes.effects.particles import Effects
from recipes.ui import shapes

from . import fonts
from .goal_panel import tick
from .parts import play_kit

MIDDLE = 80
"""The line that the two knobs and the goals are centred on."""
KNOB_INSET = 11.56
"""Percent of the screen's width."""
KNOB_SCALE = 1.28
GOAL_PITCH = 86

METER_Y = 176
METER_SIZE = (360, 20)

# The game turns the dial's fill from 140 degrees (no score) to 0, passing these as each star is earned.
DIAL_SWEEP = 140
DIAL_MARKS = (80, 55, 30)


def top_bar(res):
    kit = play_kit(res)
    return [pin("top", _meter(kit), _goals(kit)), _moves(kit), _star_dial(kit)]


def _across(percentage, y):
    return Raw((percentage, y, 2, 1))


def _dial_knob(kit):
    return kit.shape("dial", 168, 176, svg.use("knob", scale=KNOB_SCALE, color="$dial"))


def _goals(kit):
    slots = [_goal_slot(kit, number) for number in (1, 2, 3, 4)]
    return group(kit.plank(480, 132), kit.card(356, 106, 18), group(slots, id="itm_challenge"), at=(0, MIDDLE - 2))


def _goal_slot(kit, number):
    res, under = kit.res, (0, 34)
    divider = kit.shape("divider", 6, 80, '<path d="M0-38v76" stroke="$paper_line" stroke-width="2" opacity=".3"/>',
                        at=(-GOAL_PITCH / 2, 0))
    return group(divider if number > 1 else None,
                 flipbook(goal_icon(res), id="icon", at=(0, -15), scale=0.84),
                 bitmap_label("", fonts.goal(res), id="text_w", at=under),
                 bitmap_label("", fonts.goal_met(res), id="text_y", at=under, visible=False),
                 sprite(tick(res), id="ok", at=(24, 6), scale=0.72, visible=False),
                 id=f"grp_item{number}", at=((number - 2.5) * GOAL_PITCH, 0))


def _moves(kit):
    """The bonus stars start from lbl_moves's x and y taken as a screen point, so it is a child of the root."""
    alarm = kit.shape("alarm", 150, 150, '<circle r="74" fill="url(#fx-alarm)"/>', alpha=0)
    alarm.animate("moves_static", alpha=swing(900, 0.25, 1)).animate("moves_empty", alpha=[(0, 0)])
    count = bitmap_label("", fonts.moves(kit.res), id="lbl_moves", at=_across(KNOB_INSET, MIDDLE + 11))
    count.animate("moves_static", scale=swing(900, 1, 1.16)).animate("moves_empty", scale=[(0, 1)])
    knob = group(_dial_knob(kit), alarm, label("Moves", 18, "#ffd76a", id="lbl_moves_title", at=(0, -26)),
                 group(id="grp_moves_warnning"), _tour_anchor("tour_moves", 136, 140),
                 at=_across(KNOB_INSET, MIDDLE))
    return [knob, count]


def _star_dial(kit):
    """A gold sector turns behind a face with a curved slot. Mirrored, so that the slot fills from the left."""
    track = kit.shape("dial_track", 100, 100, '<circle r="47" fill="$dial_dark"/>')
    fill = kit.shape("dial_fill", 100, 100, _arc(47, 20, stroke="url(#fill)"), id="spr_progress", rotation=DIAL_SWEEP)
    seats = [(-30, 47), (0, 57), (30, 47)]
    return group(_dial_knob(kit), track, group(fill, scale=(-1, 1)), kit.shape("dial_face", 104, 104, _dial_face()),
                 [kit.shape("unwon", 44, 44, svg.use("unwon", scale=1.08), at=seat) for seat in seats],
                 [kit.shape("won", 44, 44, svg.use("won", scale=1.12), id=f"star{number}", at=seat, visible=False)
                  for number, seat in enumerate(seats, 1)],
                 _tour_anchor("tour_stars", 136, 156), id="grp_stars", at=_across(100 - KNOB_INSET, MIDDLE))


def _on_dial(radius, degrees):
    """Degrees count clockwise from the top."""
    return f"{radius * math.sin(math.radians(degrees)):.2f} {-radius * math.cos(math.radians(degrees)):.2f}"


def _arc(outer, width, **attributes):
    radius = outer - width / 2
    path = f"M{_on_dial(radius, -DIAL_SWEEP / 2)}A{radius} {radius} 0 0 1 {_on_dial(radius, DIAL_SWEEP / 2)}"
    return svg.tag("path", d=path, fill="none", stroke_width=width, stroke_linecap="butt", **attributes)


def _dial_face():
    slot = svg.tag("mask", '<circle r="50" fill="#fff"/>', _arc(45, 16, stroke="#000"), id="dial-slot")
    marks = "".join(f"M{_on_dial(30, DIAL_SWEEP / 2 - mark)}L{_on_dial(44, DIAL_SWEEP / 2 - mark)}" for mark in DIAL_MARKS)
    return (slot + '<circle r="48" fill="$dial" mask="url(#dial-slot)"/>'
            + svg.tag("path", d=marks, stroke="#fffdf2", stroke_width=2, opacity=0.8) + svg.symbol("star", 58, y=2))


def _meter(kit):
    width, height = METER_SIZE
    _declare_meter_mask(kit.res)
    notches = "".join(f"M{width * (i / 5 - 0.5):g} -8v16" for i in range(1, 5))
    fill = (shapes.rounded(width, height - 2, 9, fill="url(#go)")
            + svg.tag("path", d=f"M{12 - width / 2}-4h{width - 24}", stroke="#fff", stroke_width=3, opacity=0.7))
    bar = group(kit.shape("meter", 456, 86, shapes.plank(416, 46, 23) + shapes.well(394, 28)),
                container(METER_SIZE, kit.shape("meter_fill", width, height, fill), id="container", at=(-12, 0)),
                kit.shape("notches", width, height, svg.tag("path", d=notches, stroke="#17602c", stroke_width=2, opacity=0.6),
                          at=(-12, 0)),
                id="match_meter")
    return group(bar, _lantern(kit), label("", 20, outline="#000000", id="lbl_dbg", visible=False),
                 _tour_anchor("tour_meter", 460, 64), at=(0, METER_Y))


def _declare_meter_mask(res):
    """The game puts the mask's centre on the bar's bottom right corner when empty, and a bar further when full."""
    width, height = METER_SIZE
    shown = svg.tag("rect", width=width + 8, height=4 * height, fill="#fff")
    res.picture("images/game/cant_list/meter_bar_mask.png", 4 * width + 16, 4 * height, shown)


def _lantern(kit):
    """The meter's end, which swells and lets the stars go."""
    fx = Effects(kit.res)
    full = sprite(fx.glow(), id="match_meter_full", scale=0.8, blendmode="add", visible=False)
    rays = sprite(fx.rays(), alpha=0, scale=0.8, blendmode="add")
    rays.animate("send_stars", alpha=fade_through(0, 2000, 0.2, 0.85), rotation=[(0, 0), (2000, 200)])
    lantern = group(kit.shape("lantern", 72, 72, svg.symbol("multiplier", 64)))
    lantern.animate("send_stars", rotation=shake(500, 1400, 14, 9),
                    scale=[(0, 1), (600, 1.45, "outBack"), (1700, 1.3), (2000, 1, "outBack")])
    return group(rays, full, lantern, group(id="star_body"), at=(192, -5))


def _tour_anchor(name, width, height):
    """An unseen box that a tutorial step can cut out of its dimmer."""
    return container((width, height), id=name)
