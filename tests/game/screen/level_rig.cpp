/*
 * Writes a test_level as the JSON of a numbered level, lays it over the resource of that number
 * and starts it, so that a test's board is loaded as a level file. enter returns while the level
 * is still starting, and begin adds the wait for the first move.
 */
#include "game/screen/level_rig.hpp"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "drive/screen_check.hpp"

namespace game {

test_level small_level() {
  // G carries the random piece R, so taking R away leaves 1'000'000, and top + 12 is a generator
  // with piece 12 instead.
  constexpr int top = G - R;
  return {.layout_map = {{top + 12, top + 13, top + 14, top + 16, top + 12},
                         {13, 14, 16, 12, 13},
                         {14, 16, 11, 13, 14},
                         {11, 11, 12, 14, 16}}};
}

int seed_count(int usual) {
  const char* asked = std::getenv("TESSARUNE_SEEDS");
  return asked ? std::atoi(asked) : usual;
}

void level_rig::enter(const test_level& level, int number, bool is_restart) {
  // cols is taken from the first row, so a layout needs at least one row, and rows of equal
  // length.
  nlohmann::json file{{"rows", level.layout_map.size()},      {"cols", level.layout_map.front().size()},
                      {"layout_map", level.layout_map},       {"moves_limited", level.moves},
                      {"element_types", level.element_types}, {"bg", 1}};
  for (const goal& each : level.challenge) {
    file["challenge"].push_back({{"element", each.element}, {"count", each.count}});
  }
  if (level.bubble) file["bubble"] = {level.bubble->total, level.bubble->minimum, level.bubble->maximum};
  override_resource(fmt::format("level/level_{}.jsn", number), file.dump());
  // An empty tutorial keeps one shipped under the same number from running.
  override_resource(fmt::format("tutorial/tutorial_{}.jsn", number), "{}");
  player().start_level(number, is_restart);
}

void level_rig::begin(const test_level& level, int number, bool is_restart) {
  enter(level, number, is_restart);
  player().wait_for_turn();
}

long level_rig::times_played(const std::string& sound) const {
  return std::ranges::count(audio.played, "s_" + sound + ".mp3");
}

std::vector<std::string> level_rig::faults() {
  player().wait_for_stillness();
  return tools::screen_faults(player().scene());
}

}  // namespace game
