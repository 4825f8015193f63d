/*
 * Records the view and each press, whichever button it is.
 */
#include "pop_rate.hpp"

namespace app {

using namespace std::chrono_literals;

void pop_rate::on_create(const platform::scene_event& /*event*/) {
  load_layout("ccb/pop_rate.tui", {.protectedms = 500ms});
  // The rate button gets its effect here, half a second after the press, and closes the popup
  // through the tied callback; on_press() itself closes only for the close button.
  game_.facade.set_rate_button(
      layout_.tui_all("btn_rate"),
      {.ad_tag = "rate", .process_delay_timer = 500ms, .call_back_func = {life(), [this] { close(); }}});
}

void pop_rate::on_enter(const platform::scene_event& event) {
  game_.tracker.trackevent_rate_view();
  game_popup::on_enter(event);
}

void pop_rate::on_press(std::string_view id) {
  game_.tracker.trackevent_rate_click(id);
  if (id == "btn_close") close();
}

}  // namespace app
