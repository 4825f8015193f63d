// What the screens that list friends share: the scrolling list, the portraits, and the ways to connect and to
// send lives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "context.hpp"
#include "platform/widgets/scroll_view.hpp"

namespace app {

/// Whose picture the simulator's sample rows show, and how many of them it makes.
inline constexpr const char* sample_user = "100";
inline constexpr int sample_row_count = 8;

/// Fills the holder with a scroll view; the options' box is not read. Empty when the holder is no group.
platform::handle<platform::scroll_view> creat_scroll(const quorvane::tui_node& holder,
                                                     platform::scroll_options options);

/// Rows one below the other, in a window that scrolls.
class row_list {
public:
  row_list() = default;
  row_list(const quorvane::tui_node& holder, bool has_bar)
      : window_(creat_scroll(holder, {.horizontal = false, .has_bar = has_bar})) {}

  /// Load the rows into this.
  quorvane::tui_node content() const { return window_ ? &window_->content() : nullptr; }
  /// Call it whenever rows have come or gone.
  void arrange(float room_below = 0) const;

private:
  platform::handle<platform::scroll_view> window_;
};

/// Puts the user's picture into the row's `icon`, or shows `icon_fail`.
void show_portrait(const context& game, const quorvane::tui_node& row, const std::string& user_id);

/// Connects to the social network once the button has had time to spring back.
void connect_soon(const context& game, platform::tie life, std::function<void()> and_then = {});

/// Opens the network's dialog. If it succeeds the friends count as served for today, whatever screen is left
/// by then, so `on_done` too must not rely on one.
void send_lives(const context& game, const std::vector<std::string>& user_ids,
                std::function<void(bool sent)> on_done = {});

}  // namespace app
