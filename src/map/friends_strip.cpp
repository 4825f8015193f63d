/*
 * Shows the top scores of a level as a row of friends, or the connect buttons while offline.
 * set_top_scores() empties the strip and asks the network, fill() turns the answer into items, and
 * each item's heart leads to send_life(). An item's place minus one is its index among the
 * children, and presses find their item that way.
 */
#include "map/friends_strip.hpp"

#include <utility>

#include "map/friend_rows.hpp"
#include "platform/utf8_text.hpp"

namespace app {
namespace {

using namespace std::chrono_literals;
using quorvane::tui_node;

constexpr int max_items = 9;
constexpr float item_width = 150;
constexpr float half_portrait = 25;
/// In bytes.
constexpr std::size_t longest_name = 14;
// With the dots a cut name takes up to 15 bytes; a name of 14 is still shown whole.
constexpr std::size_t cut_name = 12;

void show_heart(const tui_node& item, bool sent) {
  item.set_child_visible("btn_heart_send", !sent);
  item.set_child_visible("heart_sent", sent);
}

void show_as_own(const tui_node& item) {
  item.set_child_text("lbl_name", "You");
  item.set_child_visible("btn_heart_send", false);
  item.set_child_visible("heart_sent", false);
  // Only x changes: the portrait is centred on the score label.
  const tui_node portrait = item.tui_all("lay_top");
  portrait.set_position({item.tui_all("lbl_score").position().x - half_portrait, portrait.position().y});
}

}  // namespace

std::string strip_name(std::string_view first_name) {
  if (first_name.size() <= longest_name) return std::string(first_name);
  return std::string(platform::cut_to_bytes(first_name, cut_name)) + "...";
}

friends_strip::friends_strip(const context& game, tui_node layout) : game_(game), layout_(std::move(layout)) {
  // If the holder is no group, items_ stays empty and set_top_scores() stops before asking.
  if (const auto window = creat_scroll(layout_.tui_all("lay_tops"), {.vertical = false})) {
    items_ = window->content();
  }
}

void friends_strip::set_top_scores(int level, std::int64_t own_score) {
  const bool connected = game_.facebook.is_connected();
  layout_.set_child_visible("grp_btns", !connected);
  layout_.set_child_visible("lay_tops", connected);
  if (!connected || !items_) return;

  // An answer still on its way for an earlier level must not fill the strip for this one.
  asking_.renew();
  recorded_.clear();
  // Emptied before the answer comes, so that places and child indices agree.
  items_.as_group()->remove_children();
  game_.facebook.get_top_scores(game::store_key(level), own_score, asking_,
                                [this](bool ok, const auto& entries) {
                                  if (ok) fill(entries);
                                });
}

void friends_strip::fill(const std::vector<quorvane::top_score_entry>& entries) {
  int place = 0;
  for (const auto& entry : entries) {
    const auto names = game_.facebook.id_to_name(entry.id, entry.name);
    // The list ends at the first entry without a name, so the places have no gaps. The tenth named
    // entry makes place 10 and ends it too.
    if (!names || ++place > max_items) return;
    add_item(place, entry, names->first_name);
  }
}

void friends_strip::add_item(int place, const quorvane::top_score_entry& entry,
                             const std::string& first_name) {
  // The item does not exist yet when this is made, so the press looks it up by its place.
  const auto on_press = [this, place, user_id = entry.id](std::string_view id) {
    if (id != "btn_heart_send") return;
    game_.audio.playSound("click");
    send_life(items_.children().at(place - 1), user_id);
  };
  const tui_node item =
      game_.tui.loadtui(items_, "ccb/itm_tops.tui", quorvane::on_release(on_press), {.protectedms = 500ms});
  // Place 1 lies at 0, place 3 at 300.
  item.set_position({static_cast<float>(place - 1) * item_width, 0});
  item.set_child_text("topX", place);
  item.set_child_text("lbl_score", entry.score.value_or(0));
  if (entry.is_you) {
    show_as_own(item);
  } else {
    item.set_child_text("lbl_name", strip_name(first_name));
    show_heart(item, was_sent(entry.id));
  }
  show_portrait(game_, item, entry.id);
}

// recorded_ covers the time between the press and the moment the gift is saved.
bool friends_strip::was_sent(const std::string& user_id) const {
  return game_.info.is_already_sent_today(user_id) || recorded_.contains(user_id);
}

void friends_strip::send_life(const tui_node& item, const std::string& user_id) {
  if (was_sent(user_id)) return;
  // Noted before the dialog opens, so that a second press meanwhile does nothing. A failure takes
  // it back, and the friend can be tried again.
  recorded_.insert(user_id);
  // If the item goes first, this answer is dropped. set_top_scores() clears recorded_ along with
  // the items, so no stale note remains.
  send_lives(game_, {user_id}, while_alive(item->life(), [this, item, user_id](bool sent) {
               if (!sent) recorded_.erase(user_id);
               show_heart(item, sent);
             }));
}

}  // namespace app
