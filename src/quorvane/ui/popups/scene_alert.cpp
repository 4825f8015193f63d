/*
 * Fills the alert's layout from its params and turns a button or the back key into one answer.
 * Both routes end in dispatchComplete(), which hides the popup before it calls back.
 */
#include "quorvane/ui/popups/scene_alert.hpp"

namespace quorvane {

void scene_alert::on_create(const platform::scene_event& event) {
  if (const auto* given = event.params_as<alert_params>()) params_ = *given;
  const tui_node layout = tui_.loadtui(view(), tui_.core().files.get_quorvane_tui_path("quorvane_alert.tui"),
                                       on_release([this](std::string_view button) { on_button(button); }),
                                       {.protectedms = platform::milliseconds{500}});
  layout.set_child_text("lbl_title", params_.title);
  layout.set_child_text("lbl_content", params_.content);

  // A lone button takes the third slot, in the middle.
  const auto& buttons = params_.buttons;
  // With more than two buttons the first two are shown. With none, all three slots are hidden.
  const bool is_pair = buttons.size() >= 2;
  layout.set_child_visible("btn_1", is_pair);
  layout.set_child_visible("btn_2", is_pair);
  layout.set_child_visible("btn_3", buttons.size() == 1);
  layout.set_child_text("lbl_1", is_pair ? buttons[0] : "");
  layout.set_child_text("lbl_2", is_pair ? buttons[1] : "");
  layout.set_child_text("lbl_3", buttons.size() == 1 ? buttons[0] : "");
}

void scene_alert::on_button(std::string_view button) {
  // Any other name that the layout reports is ignored, without a sound.
  if (button != "btn_1" && button != "btn_2" && button != "btn_3") return;
  tui_.core().audio.playSound("quorvane_click");
  // btn_3 answers 1 like btn_1, because it stands for the only button in the list.
  dispatchComplete(button == "btn_2" ? 2 : 1);
}

void scene_alert::goBack() {
  if (params_.buttons.empty()) {
    dispatchComplete(std::nullopt);
  } else {
    dispatchComplete(params_.buttons.size() > 2 ? 2 : 1);
  }
}

void scene_alert::dispatchComplete(std::optional<int> index) {
  // hide() marks the alert as closing, so a further tap or back key stops here and cannot answer
  // twice.
  if (is_closing()) return;
  popups_.hide(*this);
  tui_.core().calls.scall(params_.onComplete, index);
}

}  // namespace quorvane
