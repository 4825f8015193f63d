// The scrolling part of the world map: its sections, and on them a button for each level that shows how far
// the player has come. What concerns the button of a section that is not loaded yet is skipped.
#pragma once

#include <functional>
#include <optional>

#include "context.hpp"
#include "quorvane/ui/map/c_mapview.hpp"

namespace app {

/// The first level that is not cleared, or the last level when all are.
int find_frontier(const quorvane::mgr_level& levels);

class level_trail {
public:
  struct listeners {
    std::function<void(int level)> on_tap;
    /// With this the sections load one by one; without it, all at once.
    std::function<void()> on_loaded;
  };

  level_trail(const context& game, platform::group& holder, listeners listening);

  quorvane::c_mapview& view() const { return view_; }
  quorvane::tui_node button(int level) const { return view_.get_itm_level(level); }
  /// Where a marker stands on that level, in the view's map_content().
  std::optional<platform::point> place_of(int level) const { return view_.get_level_xy(level, true); }

  /// Shows the level as it is stored: locked, or with its title and stars.
  void draw(int level) const;
  void draw_all() const;
  /// Shows it as locked, whatever it is.
  void disguise(int level) const;
  /// Shows the group of that many stars, and none for 0.
  void show_stars(int level, int stars) const;

  /// Makes it glow as the level to play next, and draws it.
  void light(int level) const;
  void put_out(int level) const;

private:
  const context& game_;
  quorvane::c_mapview& view_;
};

/// Reads the sections' layouts, a few each second, so that the whole trail can later be built within a frame.
void read_trail_ahead(const context& game, const platform::tie& life);

}  // namespace app
