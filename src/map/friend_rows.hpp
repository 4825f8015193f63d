// What the screens that list friends share: the scrolling list, the portraits, and the ways to connect and to
// send lives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "context.hpp"

namespace app {

enum class list_direction { across, down };

/// Whose picture the simulator's sample rows show, and how many of them it makes.
inline constexpr const char* sample_user = "100";
inline constexpr int sample_row_count = 8;

/// Fills the holder with a scroll view, and returns the group that scrolls.
quorvane::tui_node creat_scroll(const quorvane::tui_node& holder, list_direction direction);
/// Puts the row in that place of a list that runs down, counting from 0.
void place_row(const quorvane::tui_node& row, std::size_t place);

/// Puts the user's picture into the row's `icon`, or shows `icon_fail`.
void show_portrait(const context& game, const quorvane::tui_node& row, const std::string& user_id);

/// Connects to the social network once the button has had time to spring back.
void connect_soon(const context& game, platform::tie life, std::function<void()> and_then = {});

/// Opens the network's dialog. If it succeeds the friends count as served for today, whatever screen is left
/// by then, so `on_done` too must not rely on one.
void send_lives(const context& game, const std::vector<std::string>& user_ids,
                std::function<void(bool sent)> on_done = {});

}  // namespace app
