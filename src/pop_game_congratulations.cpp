#include "pop_game_congratulations.hpp"

#include <fmt/core.h>

namespace app {
namespace {

using namespace std::chrono_literals;

constexpr auto press_lock = 500ms;

// Texts no longer than these are the layout's placeholders: no app has taken the slot.
constexpr std::size_t placeholder_name_size = 3;
constexpr std::size_t placeholder_description_size = 4;

}  // namespace

void pop_game_congratulations::on_create(const platform::scene_event& /*event*/) {
  load_layout("ccb/pop_game_congratulations.tui");
  fill_app_slots();
}

void pop_game_congratulations::fill_app_slots() {
  for (int number = 1; const auto slot = layout_.tui_all(fmt::format("app{}", number)); ++number) {
    const auto name = slot.tui_all("appname");
    const auto description = slot.tui_all("desc");
    const auto icon = slot.tui_all("icon");
    game_.log.debug("app_index", number, !name, !description, !icon);
    game_.facade.ad_set_complete(number, {slot, name, description, icon});
    if (name.getText().size() <= placeholder_name_size &&
        description.getText().size() <= placeholder_description_size) {
      slot.set_visible(false);
    }
  }
}

/// Every press, on a control or not, holds the controls for a moment.
void pop_game_congratulations::on_press(std::string_view id) {
  b_click_disable_ = true;
  game_.runtime.timers.after(press_lock, life(), [this] { b_click_disable_ = false; });
  if (is_leaving(id)) finish();
}

void pop_game_congratulations::finish() {
  game_.levels.set_current_levelid(1);
  game_.shell.load_level();
  close();
}

}  // namespace app
