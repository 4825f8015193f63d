// A scrolling map of level icons, made of a grid of cells with one layout each. The cells in view are built
// at once, the others one at a time on a timer. It is its own view: `holder.add<c_mapview>(tui, params)`.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/widgets/scroll_view.hpp"
#include "quorvane/ui/layout/mgr_tui.hpp"

namespace quorvane {

/// The levels that one cell holds.
struct grid_levels {
  int begin = 0;
  int count = 0;
};

struct mapview_params {
  static constexpr platform::milliseconds default_pre_load_time{300};

  using icon_callback = std::function<void(int level, const tui_node& icon)>;

  /// The window, in content units.
  float left = 0;
  float top = 0;
  float width = 0;
  float height = 0;
  /// One cell, in map units.
  float grid_width = 0;
  float grid_height = 0;
  int grid_cols = 1;
  int grid_rows = 1;
  /// Cell numbers grow from the left and from the top, or with -1 from the right and from the bottom.
  int grid_hdir = 1;
  int grid_vdir = 1;
  /// Content units per map unit.
  float scale = 1;
  /// "%d" stands for the cell's index.
  std::string grid_file;
  std::string cover_file;
  /// The first entry is cell 1's.
  std::vector<grid_levels> grids_data;
  /// Draws an icon as its cell is built, which for the first cells is inside the constructor.
  icon_callback level_update_func;
  icon_callback level_tapped_func;
  int start_level = 1;
  bool load_all = false;
  /// Called once, when the preload has built every cell; never with `load_all`.
  std::function<void()> callback_when_load_finished;
  platform::milliseconds pre_load_time = default_pre_load_time;
  bool debug = false;
};

class c_mapview : public platform::group {
public:
  using callback = std::function<void()>;
  static constexpr platform::milliseconds default_scroll_time{400};

  c_mapview(platform::stage& stage, mgr_tui& tui, mapview_params params);

  /// Hears the controls of the cover and of the cells.
  tui_listener onTUIEvent;

  /// Map units around the map's centre, above the cells and the cover: the place for markers.
  group& map_content() const { return *map_content_; }
  platform::scroll_view& scrollview() const { return *scrollview_; }
  bool all_loaded() const { return all_loaded_; }

  /// Brings the icon to the middle of the window, a third of the way down.
  void scroll_to_level(int level, platform::milliseconds time = default_scroll_time, callback on_done = {});
  /// Brings the map point to the window's top-left corner. Without one, `on_done` runs at once.
  void scroll_to_xy(std::optional<platform::point> corner, platform::milliseconds time = default_scroll_time,
                    callback on_done = {});

  /// Builds the level's cell if need be. In map units from the top-left corner, or in map_content()'s space.
  std::optional<platform::point> get_level_xy(int level, bool in_content = false);
  /// The level's icon, and the group of its cell's icons. Empty while the cell is not built.
  tui_node get_itm_level(int level) const;
  tui_node get_itm_levels(int level) const;

  /// Plays the sequence, or else the auto-play one, of one cell or of all that are built.
  void play_anim(std::optional<std::string_view> sequence = std::nullopt, int loops = forever,
                 std::optional<int> cell_index = std::nullopt, const timeline_callback& on_end = {});
  void cancel_anim(std::optional<int> cell_index = std::nullopt);

  void load_all();
  /// Builds every cell at once or starts a preload; without the flag, as the parameters say.
  void load_grids(std::optional<bool> all_at_once = std::nullopt, callback on_done = {},
                  platform::milliseconds interval = mapview_params::default_pre_load_time);
  void release_grids();

  /// Columns count from 1 at the left, rows from 1 at the top.
  int xy2index(int column, int row) const;

private:
  struct cell_place {
    int column = 0;
    int row = 0;
  };

  struct built_cell {
    tui_node view;
    tui_node icon_holder;
    tui_node map_grid;
    tui_node itm_levels;
  };

  platform::size map_size() const;
  platform::rect cell_rect(cell_place place) const;
  int index_of(cell_place place) const { return xy2index(place.column, place.row); }
  std::vector<cell_place> all_cells() const;
  grid_levels levels_of(cell_place place) const;
  std::optional<cell_place> cell_of(int level) const;
  std::vector<tui_node> layouts(std::optional<int> cell_index) const;

  void build_view();
  tui_node load_layout(group& parent, const std::string& path);
  void load_grid(cell_place place);
  void render_grid(built_cell& cell, cell_place place);
  void hand_out_icons(const tui_node& itm_levels, int first_level);
  void load_in_viewrect(platform::point scroll_offset);
  void schedule_pre_load(callback on_done, platform::milliseconds interval);
  void arm_pre_load();
  void pre_load();
  void scrollview_listener();
  void on_level_tap(int level, const tui_node& icon);

  mgr_tui& tui_;
  mapview_params params_;
  platform::scroll_view* scrollview_ = nullptr;
  group* map_content_ = nullptr;
  group* grp_grids_ = nullptr;
  group* grp_levels_ = nullptr;
  std::map<int, built_cell> grid_views_;
  bool all_loaded_ = false;
  platform::timer tm_preload_;
  callback on_preloaded_;
  platform::milliseconds preload_interval_;
};

}  // namespace quorvane
