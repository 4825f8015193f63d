/*
 * Decides when a popup's input counts. Presses count from on_enter() until it starts closing; the
 * back key counts even before on_enter(), unless ignores_back_key_ is set.
 */
#include "game_popup.hpp"

namespace app {

using namespace std::chrono_literals;

void game_popup::goBack() {
  if (!ignores_back_key_ && !is_closing()) on_back();
}

void game_popup::load_layout(std::string_view path, const quorvane::tui_options& options) {
  game_.log.debug(sceneName);
  const auto press = [this](std::string_view id) {
    if (b_click_disable_ || is_closing()) return;
    // The sound comes before on_press(), which may well close the popup.
    if (clicks(id)) game_.audio.playSound("click");
    on_press(id);
  };
  layout_ = game_.tui.loadtui(view(), path, quorvane::on_release(press), options);
}

void game_popup::close() {
  if (is_closing()) return;
  game_.popups.hide(*this, {.time = 500ms, .effect = quorvane::popup_effect::fromBottom});
}

void game_popup::on_will_enter(const platform::scene_event& /*event*/) {
  game_.audio.playSound("pop");
}

void game_popup::on_enter(const platform::scene_event& /*event*/) {
  b_click_disable_ = false;
}

}  // namespace app
