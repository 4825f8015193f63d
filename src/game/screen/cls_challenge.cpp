/*
 * Looks up the popup's name in a table of fill functions, then walks through the level's goals and
 * hands each one's slot, wanted count and collected count to the function found. The number of
 * goals decides which slots are used. Slots and their labels are only ever switched on here, so
 * the layout has to start with the unused ones hidden.
 */
#include "game/screen/cls_challenge.hpp"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "context.hpp"
#include "game/info_game.hpp"

namespace game {
namespace {

using quorvane::tui_node;

/// By the number of goals.
constexpr std::array<std::array<std::string_view, max_goals>, max_goals> slot_ids{{
    {"middle"},
    {"second", "third"},
    {"first", "middle", "last"},
    {"first", "second", "third", "last"},
}};

void show_text(const tui_node& slot, std::string_view label, const std::string& text) {
  slot.set_child_visible(label, true);
  slot.set_child_text(label, text);
}

void show_count(const tui_node& slot, int count, int /*collected*/) {
  show_text(slot, "text_w", std::to_string(count));
}

void show_big_count(const tui_node& slot, int count, int /*collected*/) {
  show_text(slot, "text_big", std::to_string(count));
}

void show_progress(const tui_node& slot, int count, int collected) {
  // With 3 of 5 collected the slot shows "notok" and "3/5" in text_w. With 7 of 5 it shows "ok"
  // and "7/5" in text_y, as the number is not capped.
  const bool is_met = collected >= count;
  slot.set_child_visible(is_met ? "ok" : "notok", true);
  show_text(slot, is_met ? "text_y" : "text_w", fmt::format("{}/{}", collected, count));
}

void show_missing(const tui_node& slot, int count, int collected) {
  // Testing this first keeps the difference below positive: 9 of 12 shows 3, while a goal that is
  // met shows a mark instead of 0 or less.
  if (collected >= count) {
    slot.set_child_visible("ok_bottom", true);
  } else {
    show_text(slot, "text_big", std::to_string(count - collected));
  }
}

// The fill functions share one signature so that the table can hold them, which is why two of them
// take a collected count that they ignore.
struct display_mode {
  std::string_view scn_name;
  void (*fill)(const tui_node& slot, int count, int collected);
};

constexpr std::array<display_mode, 4> modes{{{"pop_map_level_start", show_count},
                                             {"pop_level_start", show_big_count},
                                             {"pop_game_level_failed", show_progress},
                                             {"pop_level_outofmoves", show_missing}}};

}  // namespace

void cls_challenge::show(std::string_view scn_name) const {
  const auto* mode = std::ranges::find(modes, scn_name, &display_mode::scn_name);
  if (mode == modes.end()) {
    context_.log.error("scn_name is not exist", scn_name);
    return;
  }
  const auto level = context_.info.get_level_data(params_.level);
  if (!level) return;

  const std::vector<goal>& goals = level->challenge;
  for (std::size_t index = 0; index < goals.size(); ++index) {
    const goal& wanted = goals[index];
    const auto collected = params_.collection_data.find(wanted.element);
    // The row is chosen by the number of goals: the second of two goals gets slot_ids[1][1],
    // "third". An empty list never gets here, so the subtraction cannot wrap around, and more
    // goals than max_goals make at() throw.
    const tui_node slot = params_.challenge_view.tui_all(slot_ids.at(goals.size() - 1).at(index));
    slot.set_visible(true);
    slot.tui_all("icon").setFramebyName(fmt::format("{}.png", wanted.element));
    mode->fill(slot, wanted.count, collected == params_.collection_data.end() ? 0 : collected->second);
  }
}

}  // namespace game
