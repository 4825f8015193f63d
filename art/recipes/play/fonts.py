"""The play screen's bitmap fonts. Those of the board have density 1, as the board is shown at half scale."""

from builder.bitmap_font import Lettering


def jar_count(res):
    return res.font("fonts/jar_count.fnt", Lettering(44, "#63331a"), density=1)


def points(res):
    return res.font("fonts/points.fnt", Lettering(84, "url(#fill)", "#6b2a0c", drop=4), density=1)


def moves(res):
    return res.font("fonts/moves.fnt", Lettering(52, outline="$dial_dark", drop=2))


def badge(res):
    return res.font("fonts/badge.fnt", Lettering(24))


def goal(res):
    return res.font("fonts/goal.fnt", Lettering(22, "$ink"))


def goal_met(res):
    return res.font("fonts/goal_met.fnt", Lettering(22, "#2a8a2c"))


def goal_large(res):
    return res.font("fonts/goal_large.fnt", Lettering(36, "$ink"))
