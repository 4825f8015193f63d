/*
 * Shows a grid of map cells in a scroll view and builds each cell when it is first needed.
 * Scrolling, a jump to a level and the preload timer all lead to load_grid(), which builds a cell
 * once and records it in grid_views_ under its index. Cells and icons are placed in map units
 * below one scaled group, while the scroll view works in scaled content units, so offsets are
 * converted on the way in and out. Once all_loaded_ is set, scrolling builds nothing more.
 */
#include "quorvane/ui/map/c_mapview.hpp"

#include <algorithm>
#include <utility>

#include "platform/display/text.hpp"
#include "quorvane/core/text_utils.hpp"
#include "quorvane/ui/map/mod_collisions.hpp"

namespace quorvane {

using platform::milliseconds;
using platform::point;

c_mapview::c_mapview(platform::stage& stage, mgr_tui& tui, mapview_params params)
    : group(stage), tui_(tui), params_(std::move(params)), preload_interval_(params_.pre_load_time) {
  // Comes first, as loading and scrolling both use the groups and the scroll view made here.
  build_view();
  if (params_.load_all) load_all();
  scroll_to_level(params_.start_level, milliseconds{0});
  // Not from that scroll's end, which never comes when the owner scrolls elsewhere at once.
  if (!params_.load_all) schedule_pre_load(params_.callback_when_load_finished, params_.pre_load_time);
}

// Cells

int c_mapview::xy2index(int column, int row) const {
  // With 3 columns, 2 rows and only the columns reversed, column 1 of row 2 counts as 3 across and
  // 2 down: (2 - 1) * 3 + 3 = 6.
  const int across = params_.grid_hdir > 0 ? column : params_.grid_cols + 1 - column;
  const int down = params_.grid_vdir > 0 ? row : params_.grid_rows + 1 - row;
  return (down - 1) * params_.grid_cols + across;
}

platform::size c_mapview::map_size() const {
  return {params_.grid_width * params_.grid_cols, params_.grid_height * params_.grid_rows};
}

platform::rect c_mapview::cell_rect(cell_place place) const {
  return {(place.column - 1) * params_.grid_width, (place.row - 1) * params_.grid_height, params_.grid_width,
          params_.grid_height};
}

// Column by column, which is also the order in which the preload builds.
std::vector<c_mapview::cell_place> c_mapview::all_cells() const {
  std::vector<cell_place> cells;
  for (int column = 1; column <= params_.grid_cols; ++column) {
    for (int row = 1; row <= params_.grid_rows; ++row) cells.push_back({column, row});
  }
  return cells;
}

grid_levels c_mapview::levels_of(cell_place place) const {
  const auto entry = static_cast<std::size_t>(index_of(place) - 1);
  // A cell without an entry gets a count of 0, so cell_of() finds no level in it.
  return entry < params_.grids_data.size() ? params_.grids_data[entry] : grid_levels{};
}

std::optional<c_mapview::cell_place> c_mapview::cell_of(int level) const {
  for (const cell_place place : all_cells()) {
    const auto [begin, count] = levels_of(place);
    // The end is exclusive: begin 11 and count 10 cover the levels 11 to 20. If ranges overlap,
    // the first cell in the order of all_cells() wins.
    if (level >= begin && level < begin + count) return place;
  }
  return std::nullopt;
}

// Building

void c_mapview::build_view() {
  const platform::size drawn{map_size().width * params_.scale, map_size().height * params_.scale};
  scrollview_ = &add<platform::scroll_view>(
      platform::scroll_options{.box = {params_.left, params_.top, params_.width, params_.height},
                               .scroll_size = drawn,
                               .horizontal = params_.grid_cols > 1,
                               .vertical = params_.grid_rows > 1,
                               .bounces = false});
  scrollview_->scrolled.connect(life(), [this] { scrollview_listener(); });
  scrollview_->dragged.connect(life(), [this](const platform::touch_event&) { scrollview_listener(); });

  auto& container_view = scrollview_->content().add<platform::container>(drawn);
  container_view.set_position(drawn.center());
  map_content_ = &container_view.add();
  map_content_->set_scale(params_.scale);

  // The content's origin is the centre of the map. For a map of 2000 by 1000 the groups start at
  // (-1000, -500), so that their children can count from the top-left corner.
  const point corner = map_size().center() * -1;
  grp_grids_ = &map_content_->add();
  grp_grids_->set_position(corner);
  grp_levels_ = &map_content_->add();
  grp_levels_->set_position(corner);
  if (!params_.cover_file.empty()) load_layout(*map_content_, params_.cover_file).set_position(corner);
}

tui_node c_mapview::load_layout(group& parent, const std::string& path) {
  // Looks up onTUIEvent when an event arrives, so the owner can set it after the constructor has
  // built the first cells.
  const auto listener = [this](const tui_event& event) { return onTUIEvent && onTUIEvent(event); };
  return tui_.loadtui(parent, path, listener, {.root_parent_width = 0, .root_parent_height = 0});
}

void c_mapview::load_grid(cell_place place) {
  // The entry is made before the cell is built, so a callback that asks for the same cell during
  // the build does not start it again. A cell whose layout fails to load keeps its entry too, and
  // is not tried again until release_grids().
  const auto [entry, is_new] = grid_views_.try_emplace(index_of(place));
  if (!is_new) return;

  built_cell& cell = entry->second;
  const platform::rect box = cell_rect(place);
  cell.view = grp_grids_->add();
  cell.view.set_position({box.left, box.top});
  // Has the same corner as the cell's view, so a position within the cell means the same place in
  // both.
  cell.icon_holder = grp_levels_->add();
  cell.icon_holder.set_position({box.left, box.top});
  render_grid(cell, place);

  if (params_.debug) {
    constexpr float font_size = 96;
    constexpr point label_at{200, 400};
    cell.view.as_group()
        ->add<platform::text>(platform::text_options{.text = "index=" + std::to_string(index_of(place)),
                                                     .font_size = font_size})
        .set_position(label_at);
  }
}

void c_mapview::render_grid(built_cell& cell, cell_place place) {
  const std::string path = replace_all(params_.grid_file, "%d", std::to_string(index_of(place)));
  cell.map_grid = load_layout(*cell.view.as_group(), path);
  if (!cell.map_grid) return;
  // The layout's origin goes to the middle of the cell.
  cell.map_grid.set_position({params_.grid_width / 2, params_.grid_height / 2});

  cell.itm_levels = cell.map_grid.tui_all("itm_levels");
  if (!cell.itm_levels) {
    tui_.core().log.error("no itm_levels in the map cell", path);
    return;
  }
  // The icons stand in front of every cell's scenery, not only of their own.
  cell.itm_levels.set_position(cell.map_grid->local_transform().apply(cell.itm_levels.position()));
  // The position was first converted from the layout's space to the cell's, since the new parent
  // does not share the layout's transform.
  cell.icon_holder.as_group()->insert(*cell.itm_levels);
  hand_out_icons(cell.itm_levels, levels_of(place).begin);
}

// Levels follow the order of the children: with a first level of 11, the third child is level 13.
// get_itm_level() relies on the same order.
void c_mapview::hand_out_icons(const tui_node& itm_levels, int first_level) {
  int level = first_level;
  for (const tui_node& icon : itm_levels.children()) {
    icon->on_tap([this, level, icon](const platform::tap_event&) {
      on_level_tap(level, icon);
      return false;
    });
    if (params_.level_update_func) params_.level_update_func(level, icon);
    ++level;
  }
}

void c_mapview::on_level_tap(int level, const tui_node& icon) {
  tui_.core().log.debug("on_level_tap", level);
  tui_.core().calls.scall(params_.level_tapped_func, level, icon);
}

void c_mapview::load_in_viewrect(point scroll_offset) {
  const float scale = params_.scale;
  // Turns content units into map units. With a scale of 0.5, an offset of 200 and a window 800
  // wide become 400 and 1600.
  const platform::rect view{scroll_offset.x / scale, scroll_offset.y / scale, params_.width / scale,
                            params_.height / scale};
  for (const cell_place place : all_cells()) {
    if (mod_collisions::intersectRects(cell_rect(place), view)) load_grid(place);
  }
}

void c_mapview::load_all() {
  for (const cell_place place : all_cells()) load_grid(place);
  // From here on the scroll listener returns at once. A preload timer that is still pending fires
  // all the same, finds nothing to build and runs its callback.
  all_loaded_ = true;
}

void c_mapview::load_grids(std::optional<bool> all_at_once, callback on_done, milliseconds interval) {
  // Here `on_done` waits for the timer, even if every cell is built already; in the other case it
  // runs before this method returns.
  if (!all_at_once.value_or(params_.load_all)) {
    schedule_pre_load(std::move(on_done), interval);
    return;
  }
  load_all();
  tui_.core().calls.scall(on_done);
}

void c_mapview::release_grids() {
  all_loaded_ = false;
  // The map is emptied before the nodes are removed, so a lookup made meanwhile finds no cell that
  // is half gone. With all_loaded_ cleared, the next scroll builds the cells in view and arms the
  // preload again.
  for (const auto& [index, cell] : std::exchange(grid_views_, {})) {
    cell.view.tui_removeSelf();
    cell.icon_holder.tui_removeSelf();
  }
}

// The preload

void c_mapview::schedule_pre_load(callback on_done, milliseconds interval) {
  // Replaces a callback that is still waiting, which then does not run.
  on_preloaded_ = std::move(on_done);
  preload_interval_ = interval;
  arm_pre_load();
}

void c_mapview::arm_pre_load() {
  if (tm_preload_.pending()) tui_.core().log.debug("self.tm_preload cancel");
  // There is one timer, and arming it restarts the wait. With an interval of 300 ms, a scroll 200
  // ms into the wait puts the next cell off to 500 ms.
  tm_preload_.cancel();
  tm_preload_ = stage().timers().after(preload_interval_, life(), [this] { pre_load(); });
}

// Builds one missing cell per tick, then arms the next tick. A last tick that finds none missing
// ends the preload, so 4 cells at 300 ms take 1500 ms up to the callback.
void c_mapview::pre_load() {
  for (const cell_place place : all_cells()) {
    if (grid_views_.contains(index_of(place))) continue;
    load_grid(place);
    tui_.core().log.debug("preload", place.column, place.row);
    arm_pre_load();
    return;
  }
  tui_.core().log.debug("all_loaded!~~~~~");
  all_loaded_ = true;
  // Taken out before it is called, so it runs once and may itself schedule a new preload without
  // having its callback wiped.
  tui_.core().calls.scall(std::exchange(on_preloaded_, {}));
}

// Building a cell would make the scroll stutter, so the preload gives way to it.
void c_mapview::scrollview_listener() {
  if (all_loaded_) return;
  // The content moves to negative positions as the view scrolls on, hence the change of sign.
  load_in_viewrect(scrollview_->content_position() * -1);
  arm_pre_load();
}

// Levels

tui_node c_mapview::get_itm_levels(int level) const {
  // Empty if no cell holds the level, if its cell is not built, or if the layout has no such
  // group.
  const auto place = cell_of(level);
  const auto cell = place ? grid_views_.find(index_of(*place)) : grid_views_.end();
  return cell == grid_views_.end() ? tui_node() : cell->second.itm_levels;
}

tui_node c_mapview::get_itm_level(int level) const {
  const auto place = cell_of(level);
  const group* icons = get_itm_levels(level).as_group();
  if (!place || !icons) return {};
  const auto index = static_cast<std::size_t>(level - levels_of(*place).begin);
  // Level 13 in a cell that begins at 11 is child 2. The check covers a layout with fewer icons
  // than its entry counts.
  return index < icons->child_count() ? tui_node(icons->child(index)) : tui_node();
}

std::optional<point> c_mapview::get_level_xy(int level, bool in_content) {
  const auto place = cell_of(level);
  if (!place) return std::nullopt;
  // The position is read from the icon itself, so the cell has to be built first.
  load_grid(*place);
  const tui_node icon = get_itm_level(level);
  if (!icon) return std::nullopt;

  const platform::rect box = cell_rect(*place);
  const point corner{box.left, box.top};
  if (!in_content) return corner + icon.position();
  // The parent's transform takes the icon's position into its cell, the corner takes it into the
  // map, and the group's position moves the origin to the map's centre.
  return grp_levels_->position() + corner + icon->parent()->local_transform().apply(icon.position());
}

// Scrolling

void c_mapview::scroll_to_level(int level, milliseconds time, callback on_done) {
  tui_.core().log.debug("scroll_to_level", level, time.count());
  auto corner = get_level_xy(level);
  // The window is in content units, so its share is divided by the scale. With a window of 800 by
  // 1200 and a scale of 2, an icon at (1000, 900) gives the corner (800, 700).
  if (corner) corner = *corner - point{params_.width / 2, params_.height / 3} * (1 / params_.scale);
  scroll_to_xy(corner, time, std::move(on_done));
}

void c_mapview::scroll_to_xy(std::optional<point> corner, milliseconds time, callback on_done) {
  const protected_calls& calls = tui_.core().calls;
  if (!corner) {
    // Without a target the cells at the top-left corner are built, wherever the view stands.
    load_in_viewrect({});
    arm_pre_load();
    calls.scall(on_done);
    return;
  }
  tui_.core().log.debug("scroll_to_xy", corner->x, corner->y, time.count());

  // Nothing for an axis that does not scroll.
  const auto position = [&](float wanted, int cells, float map, float window) -> std::optional<float> {
    if (cells <= 1) return std::nullopt;
    // Keeps the window on the map. With a wanted 900, a scale of 0.5, a map of 2000 and a window
    // of 800, 450 is cut to 1000 - 800 = 200, and the position is -200.
    return -std::min(std::max(wanted, 0.0F) * params_.scale, map * params_.scale - window);
  };
  const auto to_x = position(corner->x, params_.grid_cols, map_size().width, params_.width);
  const auto to_y = position(corner->y, params_.grid_rows, map_size().height, params_.height);
  // Builds the cells at the target before the scroll starts. The signs are turned back, as this
  // takes an offset and not a position.
  load_in_viewrect({-to_x.value_or(0), -to_y.value_or(0)});
  // The end handler holds the core's calls and not the view.
  scrollview_->scroll_to_position(to_x, to_y, time,
                                  [&calls, on_done = std::move(on_done)] { calls.scall(on_done); });
}

// Animations

std::vector<tui_node> c_mapview::layouts(std::optional<int> cell_index) const {
  std::vector<tui_node> found;
  for (const auto& [index, cell] : grid_views_) {
    // Without an index each built cell matches itself. The index is the number from xy2index(),
    // and one that is not built gives an empty list.
    if (cell_index.value_or(index) == index) found.push_back(cell.map_grid);
  }
  return found;
}

void c_mapview::play_anim(std::optional<std::string_view> sequence, int loops, std::optional<int> cell_index,
                          const timeline_callback& on_end) {
  // Reaches the cells built by now; those built later are not started. `on_end` is handed to each
  // layout separately, not once for them all.
  for (const tui_node& layout : layouts(cell_index)) {
    if (sequence) {
      layout.play(*sequence, loops, on_end);
    } else {
      layout.play_autoplay(loops, on_end);
    }
  }
}

void c_mapview::cancel_anim(std::optional<int> cell_index) {
  for (const tui_node& layout : layouts(cell_index)) layout.cancel();
}

}  // namespace quorvane
