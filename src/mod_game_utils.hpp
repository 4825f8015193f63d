// Small helpers of the shell's scenes: the slides of a title banner, placement above the ad banner, the
// labels that several screens have, and resource lookups. Those that take a node do nothing for an empty one.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "context.hpp"

namespace app::mod_game_utils {

/// Hides the banner at once, and slides a still of it off the top of the screen.
void hide_scene_banner(const quorvane::tui_node& banner, std::function<void()> on_done = {});
/// Slides it in, unless it is visible already.
void show_scene_banner(const quorvane::tui_node& banner, std::function<void()> on_done = {});
void hide_scene_banner_on_create(const quorvane::tui_node& banner, const std::function<void()>& on_done = {});

/// Stands a button or a group on the room that is kept for the bottom ad banner.
void set_smartbanner_height(const context& game, const quorvane::tui_node& node);

/// Fills `lbl_ver` with the app's version, and lets a run of taps on `btn_admin` open the debug console.
void set_version_corner(const context& game, const quorvane::tui_node& layout);
/// Fills `lbl_gold` with the player's points.
void show_points(const context& game, const quorvane::tui_node& layout);
/// Points have been spent, or a reward has been paid.
bool changes_points(const quorvane::framework_event& event);
/// One of the layout's labels, for the lives service to keep up to date.
quorvane::mgr_lives::label label_of(const quorvane::tui_node& layout, std::string_view id);

/// The file of a path that may begin with "res" or "/res".
std::string game_res(const context& game, std::string_view path);

constexpr int get_level_star_max() {
  return 1;
}

}  // namespace app::mod_game_utils
