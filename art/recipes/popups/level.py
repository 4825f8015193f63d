"""The popups around a level: before it, when it is paused, and after it."""

from builder.layout import group
from recipes.play.goal_panel import challenge_view
from recipes.ui.dialog import DialogKit
from recipes.ui.shapes import GOLD, GREEN, RED

from .celebration import fanfare, star_row
from .friends import STRIP_FOOTROOM, strip


def declare(res):
    kit = DialogKit(res)
    for popup in (_start, _won, _lost, _out_of_moves, _quit, _paused):
        popup(kit)


def _with_friends(kit, name, *content, height, **options):
    kit.dialog(name, content, strip(kit, height), height=height, footroom=STRIP_FOOTROOM, entrance=True, **options)


def _goal_tray(kit, y):
    return kit.hollow(446, 146, at=(0, y))


def _start(kit):
    _with_friends(kit, "ccb/pop_map_level_start.tui",
                  star_row(kit, at=(0, 126), scale=0.78), kit.ink("Collect", 26, at=(0, 222)),
                  _goal_tray(kit, 318), challenge_view(kit.res, at=(0, 318)), kit.main_button("btn_play", "Play", 492),
                  height=570, paper_end=420, mood="calm")


def _won(kit):
    _with_friends(kit, "ccb/pop_game_level_clear.tui",
                  kit.stage_badge(), kit.showpiece(y=156), star_row(kit, visible=False, at=(0, 142)),
                  kit.well(400, 72, at=(0, 286)), kit.figure("", 38, GOLD, id="lbl_score", at=(0, 284)),
                  kit.main_button("btn_next", "Next", 418),
                  kit.side_button("btn_map", "Map", (-116, 520)), kit.side_button("btn_restart", "Restart", (116, 520)),
                  height=584, paper_end=350, mood="cheer", behind=fanfare(kit, moving=True))


def _lost(kit):
    quit_note = kit.paragraph("You left this level.\nIt will wait for you!", 290, id="lbl_pressed_quit_btn",
                              visible=False)
    _with_friends(kit, "ccb/pop_game_level_failed.tui",
                  kit.stage_badge(), kit.icon("cracked-heart", 84, at=(0, 112)),
                  kit.ink("Not this time...", 32, at=(0, 182)),
                  _goal_tray(kit, 290), challenge_view(kit.res, at=(0, 290)), quit_note,
                  kit.main_button("btn_restart", "Try again", 466), height=544, paper_end=394, mood="sad")


def _out_of_moves(kit):
    countdown = group(kit.well(112, 44), kit.icon("clock", 54, at=(-48, 0)),
                      kit.figure("15", 28, id="lbl_time", at=(14, -1)),
                      at=(8, 340))
    kit.dialog("ccb/pop_level_outofmoves.tui",
               kit.stage_badge(), kit.ink("Still to collect", 30, at=(0, 104)), _goal_tray(kit, 214),
               challenge_view(kit.res, at=(0, 214)),
               countdown, kit.price_button("btn_playon", "+5 moves", 10, 456),
               kit.side_button("btn_giveup", "Give up", (0, 558)),
               title="Out of moves!", height=622, paper_end=386, mood="sad")


def _quit(kit):
    kit.dialog("ccb/pop_level_quit.tui",
               kit.showpiece(kit.icon("cracked-heart", 120), y=150), kit.paragraph("", 278, id="lbl_des"),
               kit.side_button("btn_ok", "Give up", (-116, 414), tone=RED),
               kit.side_button("btn_cancel", "Play on", (116, 414), tone=GREEN),
               height=480, paper_end=350, mood="sad")


def _paused(kit):
    kit.dialog("ccb/pop_paused.tui",
               kit.paragraph("Take your time.\nThe board will wait.", 130, size=30),
               kit.main_button("btn_resume", "Resume", 280), kit.side_button("btn_restart", "Restart", (0, 382)),
               title="Paused", height=446, paper_end=210, mood="calm")
