/*
 * Shows each goal as "collected/wanted" in a numbered layout slot. set_goals() replaces goals and
 * counts and lays out the slots; add_challenge_count() then raises one count and redraws through
 * show_progress(). The visible tick in a slot is the only record that its goal is met.
 */
#include "game/screen/hud/goal_bar.hpp"

#include <fmt/format.h>

#include "game/screen/game_params.hpp"

namespace game {

using quorvane::tui_node;

void goal_bar::set_goals(std::vector<goal> challenge, collection_map collections) {
  challenge_ = std::move(challenge);
  collections_ = std::move(collections);
  // Ends at the first slot the layout lacks. With 2 goals and 4 slots, slots 3 and 4 are hidden.
  for (std::size_t index = 1; slot(index); ++index) slot(index).set_visible(index <= challenge_.size());
  for (std::size_t index = 1; index <= challenge_.size(); ++index) {
    slot(index).tui_all("icon").setFramebyName(fmt::format("{}.png", challenge_[index - 1].element));
    show_progress(index);
  }
  centre_slots();
}

void goal_bar::add_challenge_count(int code, int amount) {
  collections_[code] += amount;
  for (std::size_t index = 1; index <= challenge_.size(); ++index) {
    // Does not stop at the first match, so two goals for one element both get redrawn.
    if (challenge_[index - 1].element != code) continue;
    const tui_node tick = slot(index).tui_all("ok");
    // Read before show_progress() changes the tick, so the sound marks only the step from unmet to
    // met.
    const bool was_met = tick.is_visible();
    show_progress(index);
    if (!was_met && tick.is_visible()) audio_.playSound("target_met");
  }
}

platform::point goal_bar::slot_position(int index) const {
  return content_position(slot(index));
}

tui_node goal_bar::slot(std::size_t index) const {
  return itm_challenge_.tui_all(fmt::format("grp_item{}", index));
}

void goal_bar::centre_slots() const {
  if (!itm_challenge_) return;
  itm_challenge_.tui_updateLayout();
  // Shifts by the midpoint of the first and last used slots: at 100 and 300 the bar moves by 200.
  itm_challenge_->x -= (slot(1).position().x + slot(challenge_.size()).position().x) / 2;
}

void goal_bar::show_progress(std::size_t index) {
  const goal& wanted = challenge_[index - 1];
  const int collected = collections_[wanted.element];
  const bool is_met = collected >= wanted.count;
  const std::string text = fmt::format("{}/{}", collected, wanted.count);

  const tui_node node = slot(index);
  node.set_child_text("text_w", text);
  node.set_child_text("text_y", text);
  node.set_child_visible("text_w", !is_met);
  node.set_child_visible("text_y", is_met);
  node.set_child_visible("ok", is_met);
}

}  // namespace game
