/*
 * Draws each level's button from the stored progress and sets up the scrolling view that holds
 * those buttons. level_update_func is where stored state becomes a look: the view gets it as a
 * callback, and draw calls it for a change that comes later. disguise and show_stars alter only
 * the look, never the store, so a later draw brings the stored look back. The glow is apart from
 * this: light starts it, and only put_out ends it.
 */
#include "map/level_trail.hpp"

#include <utility>

#include <fmt/core.h>

#include "map/map_sections.hpp"
#include "quorvane/core/text_utils.hpp"
#include "quorvane/ui/layout/layout_cache.hpp"
#include "quorvane/ui/timeline/c_timeline.hpp"

namespace app {
namespace {

using namespace std::chrono_literals;
using quorvane::tui_node;

/// The side of a section, in map units.
constexpr float section_size = 1020;

void show_locked(const tui_node& button, bool locked) {
  button.set_child_visible("img_icon_gray", locked);
  button.set_child_visible("empty_stars", !locked);
  button.set_child_visible("lbl_title", !locked);
}

// At most one group is visible: 2 stars turn grp_star_2 on and the others off, while 0 matches no
// group and hides them all.
void show_star_group(const tui_node& button, int stars) {
  for (int count = 1; count <= game::max_stars; ++count) {
    button.set_child_visible(fmt::format("grp_star_{}", count), count == stars);
  }
}

void level_update_func(const quorvane::mgr_level& levels, int level, const tui_node& button) {
  if (!button) return;
  // Level 1 is open even without a record; any other level without one counts as locked. A locked
  // button keeps its old title and star group, since the function returns before they are set.
  const bool locked = level != 1 && (!levels.has_level(level) || levels.get_level_locked(level));
  show_locked(button, locked);
  if (locked) return;
  button.set_child_text("lbl_title", levels.get_stage_name(levels.get_stageid(level)));
  show_star_group(button, levels.get_level_star_count(level));
}

// The scale makes one section as wide as the screen, so a width of 510 gives 0.5. The view's
// callback holds a reference to the context, which must therefore outlive the view.
quorvane::mapview_params view_params(const context& game, level_trail::listeners listening) {
  const platform::size screen = game.runtime.stage.content_size();
  const auto sections = map_sections(game.facade.get_app_info("gametype").text_or());
  // Members are initialised in the order written, so load_all looks at on_loaded before the move
  // empties it.
  return {
      .width = screen.width,
      .height = screen.height,
      .grid_width = section_size,
      .grid_height = section_size,
      .grid_rows = static_cast<int>(sections.size()),
      .grid_vdir = -1,
      .scale = screen.width / section_size,
      .grid_file = "ccb/map/map_grid_%d.tui",
      .cover_file = "ccb/map/map_cover.tui",
      .grids_data = sections,
      .level_update_func = [&game](int level,
                                   const tui_node& button) { level_update_func(game.levels, level, button); },
      .level_tapped_func = [on_tap = std::move(listening.on_tap)](int level,
                                                                  const tui_node&) { on_tap(level); },
      .load_all = !listening.on_loaded,
      .callback_when_load_finished = std::move(listening.on_loaded),
      .pre_load_time = 100ms,
  };
}

}  // namespace

void read_trail_ahead(const context& game, const platform::tie& life) {
  // Only the file pattern and the number of rows are used here, so the empty listeners are never
  // called.
  const quorvane::mapview_params map = view_params(game, {});
  for (int section = 1; section <= map.grid_rows; ++section) {
    const std::string file = quorvane::replace_all(map.grid_file, "%d", std::to_string(section));
    // Section 1 is read after 100 ms and section 18 after 1800 ms, which spreads the work over
    // many frames. The timers are tied to the given life.
    game.runtime.timers.after(section * 100ms, life, [&tui = game.tui, file] { tui.documents().find(file); });
  }
}

int find_frontier(const quorvane::mgr_level& levels) {
  // The last level is returned without asking whether it is cleared, so a caller that needs to
  // know must ask. With levels 1 to 4 cleared the result is 5; with no levels at all it is still
  // 1.
  int level = 1;
  while (level < levels.get_total_level_count() && levels.get_level_clear(level)) ++level;
  return level;
}

level_trail::level_trail(const context& game, platform::group& holder, listeners listening)
    : game_(game),
      view_(holder.add<quorvane::c_mapview>(game.tui, view_params(game, std::move(listening)))) {}

void level_trail::draw(int level) const {
  level_update_func(game_.levels, level, button(level));
}

void level_trail::draw_all() const {
  for (int level = 1; level <= game_.levels.get_total_level_count(); ++level) draw(level);
}

void level_trail::disguise(int level) const {
  put_out(level);
  show_locked(button(level), true);
}

void level_trail::show_stars(int level, int stars) const {
  show_star_group(button(level), stars);
}

void level_trail::light(int level) const {
  const tui_node lit = button(level);
  lit.set_child_visible("img_icon_flash", true);
  lit.play("loop", quorvane::forever);
  // Drawing undoes an earlier disguise, so a level that was hidden for the show gets its title and
  // stars back.
  draw(level);
}

void level_trail::put_out(int level) const {
  const tui_node lit = button(level);
  lit.set_child_visible("img_icon_flash", false);
  lit.cancel();
}

}  // namespace app
