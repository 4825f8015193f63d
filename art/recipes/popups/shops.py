"""The popups that sell boosters and lives for points."""

from builder.layout import group
from recipes.ui.dialog import DialogKit
from recipes.ui.shapes import PURPLE, knob

_BOOSTERS = (("grp_arrow", "Arrows", "arrow"), ("grp_light", "Enchanter's wand", "wand"))


def declare(res):
    kit = DialogKit(res)
    kit.dialog("ccb/pop_buy_item.tui",
               kit.showpiece(y=166), [_booster(kit, *booster) for booster in _BOOSTERS],
               kit.paragraph("", 316, size=27, id="lbl_desc"), kit.price_button("btn_buy", "Buy 3", 12, 462),
               kit.wallet(550), height=602, paper_end=392, mood="happy")

    wait = group(kit.well(190, 56), kit.icon("clock", 64, at=(-86, 0)), kit.figure("", 34, id="lbl_time", at=(16, -1)),
                 at=(10, 300))
    hearts = [kit.icon("heart", size, at=(x, y), rotation=x / 7)
              for x, y, size in ((-104, 16, 84), (104, 16, 84), (0, 0, 120))]
    kit.dialog("ccb/pop_get_lives.tui",
               kit.showpiece(hearts, y=146), kit.ink("Next life in", 28, at=(0, 240)), wait,
               kit.price_button("btn_buy", "Refill all", 10, 424),
               kit.button("btn_friend", "Ask friends", size=(300, 72), icon="friends", tone=PURPLE, at=(0, 524)),
               kit.wallet(596), title="More lives", height=646, paper_end=354, mood="happy")


def _booster(kit, id, name, icon):
    return group(kit.heading_text(name), kit.shape(f"booster_{icon}", 220, 220, knob(icon, 164, PURPLE), at=(0, 160)),
                 kit.title("x3", 46, PURPLE.line, at=(84, 216)), id=id, visible=id == "grp_arrow")
