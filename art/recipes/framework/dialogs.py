"""The framework's alert, the buttons of its input prompt, and its points shop."""

from builder.layout import box, group
from recipes.ui.dialog import TEXT_WIDTH, DialogKit
from recipes.ui.shapes import TEAL, pill

_FOLDER = "quorvane_app/tui"
_ROW_SIZE = (440, 104)


def declare(res):
    kit = DialogKit(res)
    _alert(kit)
    _points_shop(kit)
    for name, pressed in (("btn", False), ("btn_o", True)):
        res.picture(f"quorvane/images/input_prompt/{name}.png", 240, 80, pill(240, 76, TEAL, pressed), centred=True)


def _alert(kit):
    """It has no ribbon, as its title is often empty. Buttons 1 and 2 are a pair; 3 stands alone."""
    buttons = [kit.side_button(f"btn_{n}", "", (x, 362), label_id=f"lbl_{n}") for n, x in ((1, -116), (2, 116), (3, 0))]
    kit.dialog(f"{_FOLDER}/quorvane_alert.tui",
               kit.ink("", 34, id="lbl_title", width=TEXT_WIDTH, at=(0, 72)),
               kit.paragraph("", 176, size=30, id="lbl_content"),
               buttons, mood="calm", ribbon=False, close=False, height=428, paper_end=298)


def _points_shop(kit):
    """An offer of free points, when there is one, covers the note that says there is none."""
    width, height = _ROW_SIZE
    coins = [kit.icon("coin", size, at=(x, y), rotation=x / 5)
             for x, y, size in ((-128, 26, 60), (128, 26, 60), (-72, 14, 84), (72, 14, 84), (0, 0, 116))]
    note = kit.paragraph("There are no offers of free points right now.", 0, size=24, alpha=0.75)
    kit.dialog(f"{_FOLDER}/quorvane_point_bg.tui",
               kit.showpiece(coins, y=146), kit.paragraph("Points buy boosters, lives\nand extra moves.", 258),
               group(kit.hollow(width, height), note, at=(0, 314 + height / 2)),
               box(_ROW_SIZE, id="item_content", at=(-width / 2, 314)),
               title="Points", mood="happy", height=484, paper_end=452)
    kit.res.layout(f"{_FOLDER}/quorvane_point_item.tui", group(kit.card(width, height, id="spr_buy")))
    kit.res.layout(f"{_FOLDER}/quorvane_point_free.tui", group(
        kit.card(width, height), kit.icon("coin", 64, at=(-168, 0)), kit.ink("Free points", 28, at=(-44, -1)),
        kit.button("btn_free", "Earn", size=(150, 72), at=(130, 0))))
