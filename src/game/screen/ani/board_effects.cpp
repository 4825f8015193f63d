/*
 * Loads effect layouts by name, places them in a group before or behind the pieces, and plays
 * them. The ready-made effects go through play_and_remove and clean up after themselves; a node
 * from load, front or back stays until its caller removes it.
 */
#include "game/screen/ani/board_effects.hpp"

#include <fmt/format.h>

namespace game {

using quorvane::tui_node;

std::string sub_name(int name, std::string_view sub) {
  return fmt::format("{}_{}", name, sub);
}

std::string sub_name(int name, int sub) {
  return sub_name(name, std::to_string(sub));
}

std::string effect_path(std::string_view name) {
  return fmt::format("ccb/effects/{}.tui", name);
}

void play_once(const tui_node& effect, const std::function<void()>& then) {
  if (!then) {
    effect.play_autoplay(1);
  } else if (!effect || effect.play_autoplay(1, quorvane::on_completed(effect->life(), then)).count() == 0) {
    effect.cancel();
    then();
  }
}

void play_and_remove(const tui_node& effect, std::function<void()> then) {
  // The callback holds its own copy of the node and removes it first, so `then` runs with the
  // effect already gone.
  play_once(effect, [effect, then = std::move(then)] {
    effect.tui_removeSelf();
    if (then) then();
  });
}

tui_node board_effects::load(const tui_node& parent, std::string_view name, platform::point at) const {
  tui_node effect = tui_.loadtui(parent, effect_path(name));
  effect.set_position(at);
  return effect;
}

tui_node board_effects::front(std::string_view name, platform::point at) const {
  return load(board_.grp_effect_front, name, at);
}

tui_node board_effects::back(std::string_view name, platform::point at) const {
  return load(board_.grp_effect_back, name, at);
}

void board_effects::show_plus(platform::point at, int points) const {
  // A score of zero or less shows no label.
  if (points <= 0) return;
  const tui_node label = front("plus", at);
  label.set_child_text("plus", fmt::format("+{}", points));
  play_and_remove(label);
}

void board_effects::spark(platform::point at, int element_type) const {
  play_and_remove(front(fmt::format("match_{}", element_type), at));
}

void board_effects::burst_bubble(platform::point at) const {
  play_and_remove(back("90_back", at));
  play_and_remove(front("90_front", at));
}

}  // namespace game
