/*
 * Helpers for lists of friends. They build and stack rows, load portraits, and run the network's
 * calls, whose answers come later and are tied to the life of a row, a screen or the whole game.
 */
#include "map/friend_rows.hpp"

#include <utility>

namespace app {
namespace {

using namespace std::chrono_literals;
using quorvane::tui_node;

constexpr float row_gap = 10;

}  // namespace

platform::handle<platform::scroll_view> creat_scroll(const tui_node& holder,
                                                     platform::scroll_options options) {
  platform::group* parent = holder.as_group();
  if (!parent) return {};
  const platform::size window = holder.tui_contentSize();
  options.box = {0, 0, window.width, window.height};
  return parent->add<platform::scroll_view>(options);
}

// Two rows of 80 land at 0 and 90 and give a scroll height of 180, the last gap included, plus
// room_below.
void row_list::arrange(float room_below) const {
  float top = 0;
  for (const tui_node& row : content().children()) {
    row.set_position({0, top});
    top += row.tui_contentSize().height + row_gap;
  }
  if (window_) window_->set_scroll_size({0, top + room_below});
}

void show_portrait(const context& game, const tui_node& row, const std::string& user_id) {
  platform::group* frame = row.tui_all("icon").as_group();
  if (!frame) return;
  // Tied to the frame's life, as the row may be gone before the picture arrives.
  game.facebook.get_user_image_obj(*frame, user_id, "square", frame->life(),
                                   [row](bool ok) { row.set_child_visible("icon_fail", !ok); });
}

void connect_soon(const context& game, platform::tie life, std::function<void()> and_then) {
  game.runtime.timers.after(300ms, std::move(life), [&game, and_then = std::move(and_then)] {
    game.facebook.connect();
    if (and_then) and_then();
  });
}

void send_lives(const context& game, const std::vector<std::string>& user_ids,
                std::function<void(bool sent)> on_done) {
  // Keeps its own copy of the ids, since the caller's list may not last until the dialog closes.
  const auto finish = [&game, user_ids, on_done = std::move(on_done)](bool sent) {
    game.log.debug("show_send_object_dialog success:", sent);
    if (sent) {
      for (const std::string& id : user_ids) game.info.record_sent(id);
    }
    if (on_done) on_done(sent);
  };
  // The game's life, not a screen's, so that the gifts are recorded even if the screen has closed.
  game.facebook.show_send_object_dialog({}, {}, user_ids, game.life, finish);
}

}  // namespace app
