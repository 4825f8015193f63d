/*
 * Finds controls by name in the display tree, touches them, and lets the game's own clock run
 * until what is expected has come. The waits share one routine, which throws with the scene and
 * popup of that moment. Taps by name keep their distance from the last tap, so callers can put
 * them in a row without waits of their own.
 */
#include "drive/driver.hpp"

#include <stdexcept>

#include <fmt/format.h>

namespace tools {
namespace {

using namespace std::chrono_literals;
using quorvane::tui_node;

/// Longer than the press protection of any layout.
constexpr auto tap_interval = 1050ms;
/// Longer than the entrance of any popup, with its delay.
constexpr auto entrance_time = 600ms;

// Goes through the children from last to first, so what is drawn on top is found first. For
// "grp_mainmenu/btn_play", a match of the group leaves "btn_play" to look for at any depth below
// it. If that fails, the search goes on beside the group with the whole path again.
tui_node find_below(platform::display_object& object, std::string_view path) {
  if (!object.isVisible || object.alpha <= 0) return {};
  const auto slash = path.find('/');
  if (object.id == path.substr(0, slash)) {
    if (slash == std::string_view::npos) return object;
    path.remove_prefix(slash + 1);
  }
  if (const platform::group* parent = object.as_group()) {
    for (std::size_t index = parent->child_count(); index-- > 0;) {
      if (tui_node found = find_below(parent->child(index), path)) return found;
    }
  }
  return {};
}

}  // namespace

void driver::wait_until(std::string_view what, const std::function<bool()>& condition) {
  if (host_.advance_until(condition, patience)) return;
  throw std::runtime_error(
      fmt::format(R"(waited in vain for {} (scene "{}", popup "{}"))", what, scene_name(), top_popup()));
}

void driver::wait_for_scene(std::string_view name) {
  wait_until(name, [&] { return scene_name() == name && !game_.runtime.scenes.is_changing(); });
}

void driver::wait_for_popup(std::string_view name) {
  // A popup on its way out can still be found by name, but must not pass for an open one.
  wait_until(name, [&] {
    const quorvane::dlgScene* popup = game_.popups.getScene(name);
    return popup && !popup->is_closing();
  });
  wait(entrance_time);
}

void driver::wait_for_no_popup() {
  wait_until("the popups to close", [this] { return game_.popups.popupCount() == 0; });
}

std::string driver::top_popup() const {
  const quorvane::dlgScene* popup = game_.popups.getTopScene();
  return popup ? popup->sceneName : "";
}

tui_node driver::find(std::string_view path) const {
  // The overlay lies above the root, so it is searched first.
  const tui_node above_all = find_below(game_.runtime.stage.overlay(), path);
  return above_all ? above_all : find_below(game_.runtime.stage.root(), path);
}

tui_node driver::get(std::string_view path) const {
  if (tui_node found = find(path)) return found;
  throw std::runtime_error(
      fmt::format(R"("{}" is not shown (scene "{}", popup "{}"))", path, scene_name(), top_popup()));
}

void driver::tap(std::string_view path) {
  // After 400 ms, say, 650 more are waited for. The control is looked up only afterwards, since it
  // may move or vanish in that time.
  if (const auto since = game_.runtime.clock.now() - last_tap_; since < tap_interval) {
    wait(tap_interval - since);
  }
  const platform::point middle = get(path)->content_bounds().center();
  if (!game_.runtime.stage.content_rect().contains(middle)) {
    throw std::runtime_error(fmt::format(R"("{}" lies off the screen)", path));
  }
  tap(middle);
}

void driver::tap(platform::point at) {
  host_.tap(at);
  // Noted for taps at a point too, which do not wait themselves but hold up the next tap by name.
  last_tap_ = game_.runtime.clock.now();
}

}  // namespace tools
