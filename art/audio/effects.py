"""The sound effects: marimba for moves, bells for rewards, all in C major pentatonic."""

from recipes.board import codes

from .instruments import bell, buzz, glass, harp, kalimba, marimba, rustle, slide, thud, wind, wood
from .synth import mix, pentatonic

# Decibels against the usual level of an effect: what is heard on every move stays in the background.
FAINT, SOFT, USUAL = -7, -3, 0


def run(instrument, notes, gap, ring=0.3):
    """Notes one after another, `gap` seconds apart. They are names in a text, or MIDI keys."""
    notes = notes.split() if isinstance(notes, str) else notes
    return mix(*[(i * gap, instrument(note, ring)) for i, note in enumerate(notes)])


def glissando(instrument, first, last, gap, ring=0.3):
    """A run along the pentatonic scale between two of its steps."""
    way = 1 if last > first else -1
    return run(instrument, [pentatonic(step) for step in range(first, last + way, way)], gap, ring)


def bubbles(notes, gap):
    """Drops of water, each rising a fifth from its step of the scale."""
    return run(lambda key, ring: slide(key, key + 7, ring), [pentatonic(step) for step in notes], gap, 0.07)


def goal_match(step):
    """A match that counts for a goal. Each one of a cascade starts a note higher."""
    return mix(marimba(pentatonic(step), 0.3), (0.06, 0.6 * bell(pentatonic(step + 5), 0.32)))


def star_impact(step):
    return mix(bell(pentatonic(step), 0.38), 0.5 * thud("C3", 0.12), 0.15 * rustle(5000, 0.12))


def map_stars(count):
    """One chime for each star that appears on the level's button."""
    return mix(0.6 * marimba("G4"), *[(0.1 * i, bell(note, 0.7)) for i, note in enumerate(("C6", "E6", "G6")[:count])])


def wand_sweep():
    """Lasts as long as the wand takes to cross the board."""
    waves = [(0.5 * i, glissando(harp, i - 5, i, 0.075, 0.6)) for i in range(6)]
    glints = [(0.4 + 0.5 * i, 0.4 * bell(pentatonic(i + 5))) for i in range(6)]
    return mix(*waves, *glints, (3.0, 0.7 * run(bell, "C6 E6 G6", 0.04, 0.9)))


def fanfare():
    return mix(
        run(marimba, "G4 C5 E5 G5", 0.11),
        (0.5, run(marimba, "E5 G5 A5", 0.11)),
        (0.88, run(bell, "C5 G5 C6 E6", 0.02, 1.0)),
        (0.88, 0.6 * thud("C3", 0.4)),
    )


def block_hit(block_type, hits_left):
    """A knock, and the block giving way as its effect shows it, a quarter of a second later."""
    if block_type == codes.BUD:
        opening = glissando(harp, 0, 7, 0.03, 0.25) if hits_left == 0 else run(kalimba, "G4 C5", 0.05, 0.15)
        return mix(0.5 * rustle(3000, 0.12), (0.22, opening))
    if block_type == codes.WEED:
        return mix(0.6 * rustle(1800, 0.15), (0.22, run(wood, "A4 E4 C4" if hits_left == 0 else "A4", 0.04)))
    crumbling = mix(thud("G2"), 0.7 * rustle(900, 0.2)) if hits_left == 0 else 0.6 * rustle(1400, 0.08)
    return mix(wood("C4"), (0.22, crumbling))


def sprouting():
    """The seed drops, the stem shoots up and the blossom opens."""
    return mix((0.26, 0.7 * thud("E3", 0.12)), (0.42, 0.6 * slide("G4", "G5", 0.3, 0.8)), (0.8, run(bell, "C6 E6", 0.08)))


# name -> (level, recipe). The game asks for these names, misspellings included.
EFFECTS = {
    # Buttons and popups
    "click": (SOFT, lambda: mix(wood("G5"), 0.6 * marimba("C6", 0.12))),
    "quorvane_click": (SOFT, lambda: mix(wood("E5"), 0.6 * marimba("A5", 0.12))),
    "pop": (SOFT, lambda: mix(slide("C4", "G5", 0.09), (0.06, 0.6 * marimba("G5", 0.22)))),
    # Moves and matches
    "pieces_swap": (FAINT, lambda: mix(0.5 * wind(700, 2200, 0.18), 0.5 * run(marimba, "G4 A4", 0.07, 0.13))),
    "pieces_down": (FAINT, lambda: mix(wood("C4"), (0.045, 0.6 * wood("G3")), 0.5 * thud("C3", 0.1))),
    "match": (SOFT, lambda: mix(run(marimba, "G4 C5 E5", 0.04, 0.28), 0.3 * slide("G4", "G5", 0.06))),
    "match_special": (USUAL, lambda: mix(glissando(kalimba, 0, 6, 0.028, 0.22), 0.25 * wind(1500, 5000, 0.36))),
    "match_target": (USUAL, lambda: goal_match(0)),
    **{f"match_target_increment{n}": (USUAL, lambda n=n: goal_match(n - 1)) for n in range(1, 6)},
    # Obstacles and special pieces
    "1_boom": (USUAL, lambda: mix(thud("A2"), 0.7 * rustle(700, 0.25), (0.07, 0.5 * bubbles((-7, -5, -8), 0.06)))),
    "1_restore": (SOFT, lambda: mix(bubbles((-5, -7, -6, -9), 0.08), 0.4 * wind(600, 250, 0.36))),
    "44_restore": (SOFT, lambda: mix(run(wood, "A3 C4 A3 D4 E4", 0.06), 0.6 * wind(900, 2600, 0.38))),
    "15_shoot": (SOFT, lambda: mix(slide("G4", "E6", 0.25, 0.8), 0.4 * wood("C5"))),
    "15_land": (SOFT, lambda: mix(slide("A5", "C5", 0.08), (0.05, marimba("C5", 0.25)))),
    "90": (SOFT, lambda: mix(slide("E5", "A6", 0.05), 0.3 * rustle(3500, 0.05), (0.06, 0.4 * bubbles((7, 9), 0.05)))),
    "barrel": (USUAL, lambda: mix(run(wood, "D4 G4", 0.05), (0.1, 0.7 * run(kalimba, "E5 A5 D6", 0.04, 0.22)))),
    "bee_land": (SOFT, lambda: mix(buzz("G3", 0.24), (0.2, 0.8 * marimba("G5", 0.19)))),
    "jar_open": (SOFT, lambda: mix(slide("G3", "G5", 0.06), (0.06, 0.6 * glass("D6")))),
    "jar_collect": (SOFT, lambda: mix(glass("G6", 0.2), 0.6 * slide("C5", "G5", 0.06))),
    "jar_close": (SOFT, lambda: mix(slide("E5", "G3", 0.06), (0.04, wood("G4")), (0.04, 0.3 * glass("C6")))),
    "multipier": (USUAL, lambda: mix(run(bell, "G5 D6", 0.08, 0.3), 0.5 * slide("G4", "D5", 0.12))),
    "net_break": (USUAL, lambda: mix(0.6 * rustle(2400, 0.08), run(harp, "A3 E4 A4", 0.045, 0.25))),
    "pool": (SOFT, lambda: mix(0.6 * rustle(2000, 0.36), bubbles((-2, 2, 0, 4, 3), 0.06))),
    **{f"{block}_{hits}": (USUAL, lambda block=block, hits=hits: block_hit(block, hits))
       for block in codes.BLOCKS for hits in range(codes.MOST_HITS)},
    **{str(codes.FIELD + colour): (SOFT, sprouting) for colour in codes.COLOURS_AND_ANY},
    # Boosters
    "arrow_use": (USUAL, lambda: mix(thud("E3", 0.15), wood("A4"), (0.02, 0.6 * run(harp, "A3 A3 A3", 0.045, 0.2)))),
    "light_all": (USUAL, wand_sweep),
    # Goals, stars and the end of a level
    "target_met": (USUAL, lambda: run(bell, "E5 G5 C6 E6", 0.07, 0.55)),
    "star_score_milestone": (USUAL, lambda: mix(run(bell, "G5 C6 G6", 0.09, 0.7), 0.2 * wind(3000, 7000, 0.5))),
    "star_brust": (USUAL, lambda: mix(0.8 * thud("C3"), glissando(bell, 3, 10, 0.025, 0.22))),
    **{f"star_impacts{n}": (SOFT, lambda n=n: star_impact(n + 4)) for n in range(1, 4)},
    "moves_star_shoot": (SOFT, lambda: mix(0.6 * slide("G5", "G6", 0.2), 0.5 * wind(1500, 5000, 0.28))),
    "bomb_boom": (USUAL, lambda: mix(thud("G2", 0.36), 0.7 * rustle(600, 0.3), (0.04, 0.4 * bell("C6", 0.3)))),
    "success": (USUAL, fanfare),
    "out_of_moves": (USUAL, lambda: mix(run(marimba, "E5 D5 C5", 0.17, 0.4), (0.55, run(marimba, "A3 A4", 0, 0.8)))),
    # The map
    "whoosh": (SOFT, lambda: wind(400, 2400, 0.9)),
    "map_level_activate": (USUAL, lambda: mix(thud("C3"), run(marimba, "C5 G5", 0.08), (0.16, bell("C6", 0.7)))),
    **{f"map_{count}stars": (USUAL, lambda count=count: map_stars(count)) for count in range(4)},
}
