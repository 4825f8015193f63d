/*
 * Builds the shop from layout files and passes presses on to the signals, leaving the ads to
 * whoever is connected. The close button and the back key both start hiding the popup and then ask
 * for the tasks, while a finished reward task just closes it. Once closing has begun, further
 * input is ignored, so the shop is not hidden twice.
 */
#include "quorvane/progress/scene_point.hpp"

namespace quorvane {

using namespace std::chrono_literals;

void scene_point::on_create(const platform::scene_event& /*event*/) {
  const tui_node background = load(view(), "quorvane_point_bg.tui", 1000ms);
  // The signal is asked just when the parameter is 1, and the row needs a yes from it.
  if (core_.appinfo.get_appparams("at_point_free_button").int_or(0) == 1 && signals_.has_tasks.emit()) {
    add_free_row(background.tui_all("item_content"));
  }
  signals_.viewed.emit();
}

tui_node scene_point::load(const tui_node& parent, std::string_view file, platform::milliseconds protection) {
  return tui_.loadtui(parent, core_.files.get_quorvane_tui_path(file),
                      on_release([this](std::string_view id) { on_press(id); }), {.protectedms = protection});
}

void scene_point::add_free_row(const tui_node& rows) {
  // An item is loaded to measure its buy picture, then removed. With rows 300 wide and a picture
  // 80 high, the free row sits at 150, 40; without the picture the height counts as 0.
  const tui_node sample = load(view(), "quorvane_point_item.tui", 100ms);
  const tui_node ground = sample.tui_all("spr_buy");
  const float row_height = ground ? ground->content_bounds().height : 0;
  sample.tui_removeSelf();

  load(rows, "quorvane_point_free.tui", 100ms)
      .set_position({rows.tui_contentSize().width / 2, row_height / 2});
}

void scene_point::on_press(std::string_view id) {
  if (is_closing()) return;
  signals_.clicked.emit(id);
  if (id == "btn_close") {
    core_.audio.playSound("quorvane_click");
    close();
    signals_.tasks_wanted.emit(*this, "btn_close", "pointclose");
  } else if (id == "btn_free") {
    core_.audio.playSound("quorvane_click");
    signals_.tasks_wanted.emit(*this, "", "pointfree");
  }
}

void scene_point::goBack() {
  if (is_closing()) return;
  close();
  signals_.banner_resume_wanted.emit();
  signals_.tasks_wanted.emit(*this, "btn_close", "pointclose");
}

void scene_point::quorvaneEvent(const framework_event& event) {
  const auto* ad = std::get_if<ad_event>(&event);
  if (ad && ad->type == ad_event::kind::task_done && !is_closing()) close();
}

void scene_point::close() {
  popups_.hide(*this, {.time = 500ms, .effect = popup_effect::fromBottom});
}

}  // namespace quorvane
