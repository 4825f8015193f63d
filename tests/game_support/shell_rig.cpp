/*
 * Brings the game to a wanted state for tests around the levels: it swaps level files, moves to
 * the map and taps its buttons, or reports a win without play. What concerns the map's buttons and
 * the avatar goes through trail(), which throws unless the map is the current scene.
 */
#include "game_support/shell_rig.hpp"

#include <fmt/core.h>

namespace support {

using namespace std::chrono_literals;

void shell_rig::replace_level(int level, int moves, int goal) const {
  // A format string, so the JSON's own braces are doubled; the two single pairs take the moves and
  // the goal. make_easy() thus writes 12 moves and a count of 3.
  constexpr std::string_view small_board = R"({{"rows": 4, "cols": 4, "element_types": [11, 12, 13],
      "layout_map": [[1000002, 1000002, 1000002, 1000002], [2, 2, 2, 2], [2, 2, 2, 2], [2, 2, 2, 2]],
      "moves_limited": {}, "challenge": [{{"element": 11, "count": {}}}]}})";
  override_resource(fmt::format("level/level_{}.jsn", level), fmt::format(small_board, moves, goal));
  override_resource(fmt::format("tutorial/tutorial_{}.jsn", level), "null");
}

void shell_rig::make_easy(int level) const {
  replace_level(level, 12, 3);
}

void shell_rig::make_hopeless(int level) const {
  replace_level(level, 1, 900);
}

void shell_rig::open_map_at(int level) {
  player().reach_level(level);
  game().shell.jump_to(app::scene_name::map);
  player().wait_for_scene(app::scene_name::map);
  player().wait(500ms);
}

void shell_rig::open_level(int level) {
  tap_level(level);
  player().wait_for_popup(app::popup_name::level_start);
}

void shell_rig::run_out_of_moves(int level) {
  make_hopeless(level);
  player().start_level(level);
  player().play_level();
}

void shell_rig::report_win(int level, int stars, int score) {
  // level_clear() is given only stars and score, so the level has to be set before it.
  game().levels.set_current_levelid(level);
  game().shell.level_clear({.stars = stars, .score = score});
  player().wait_for_popup(app::popup_name::level_clear);
  player().wait(800ms * stars);
}

const app::level_trail& shell_rig::trail() {
  const auto* map = dynamic_cast<app::scn_map*>(runtime().scenes.current());
  if (!map || !map->trail()) throw std::runtime_error("no trail is on the screen");
  return *map->trail();
}

void shell_rig::tap_level(int level) {
  player().tap(trail().button(level)->local_to_content({}));
}

bool shell_rig::button_shows(int level, std::string_view part) {
  return trail().button(level).tui_all(part)->is_shown();
}

// Compares the avatar's place with each level's, within one unit. While it walks between two
// places no level matches, and the result is 0.
int shell_rig::avatar_level() {
  // The player's avatar stays in front of the friends'.
  const platform::point at = trail().view().map_content().children().back()->position();
  for (int level = 1; level <= game().levels.get_total_level_count(); ++level) {
    if (length(trail().place_of(level).value() - at) < 1) return level;
  }
  return 0;
}

void shell_rig::spend_lives_down_to(int count) const {
  while (lives() > count) game().lives.consume_lives();
}

}  // namespace support
