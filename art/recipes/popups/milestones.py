"""The popups that the map opens along the way: the request for a rating, and the end of the game."""

from builder.layout import group
from recipes.ui.dialog import DialogKit

from .celebration import fanfare, star_row

_APP_SLOTS = 2
_RATE_ICONS = {"spr_normal": "star", "spr_reward": "coin", "spr_task": "video"}


def declare(res):
    kit = DialogKit(res)
    kit.dialog("ccb/pop_game_congratulations.tui",
               kit.showpiece(y=156), star_row(kit, at=(0, 142)),
               kit.paragraph("You have cleared every level!\nAre there any stars left to win?", 284),
               kit.main_button("btn_ok", "Hooray!", 420),
               [_app_slot(kit, number) for number in range(1, _APP_SLOTS + 1)],
               title="Congratulations!", mood="cheer", behind=fanfare(kit, moving=False), height=498, paper_end=350,
               footroom=250)

    # The rate button hides the plain one, which is all that is left where the game has no page to be rated on.
    stars = [kit.icon("star", 72, at=(80 * i, 5 * i * i), rotation=7 * i) for i in range(-2, 3)]
    icons = [kit.icon(icon, 46, id=id, at=(-166, -5), visible=icon == "star") for id, icon in _RATE_ICONS.items()]
    still = {"size": (440, 96), "breath": None, "zoominontouch": None}
    kit.dialog("ccb/pop_rate.tui",
               kit.showpiece(stars, y=130),
               kit.paragraph("Thank you for coming this far.\nWe hope you love the journey!", 246),
               kit.main_button("btn_close", "Keep playing", 390, **still),
               kit.main_button("btn_rate", "", 390, icons, label_id="lbl_ratetitle", font_size=30, **still),
               title="Having fun?", mood="happy", height=468, paper_end=320)


def _app_slot(kit, number):
    """The game fills in a promoted app, its picture 96 across, and hides a slot whose texts stay empty."""
    return group(kit.card(532, 114), group(id="icon", at=(-254, -48)),
                 kit.ink("", 27, id="appname", width=390, align="left", at=(54, -26)),
                 kit.ink("", 20, id="desc", width=390, height=56, align="left", at=(54, 20)),
                 id=f"app{number}", at=(0, 446 + 124 * number))
