/*
 * Builds a row for each friend who can still get a life today and sends to the marked ones. Rows
 * start out marked, a press on one flips its mark, and show_marks() then brings the tick marks and
 * the send button in line with rows_. Sending closes the popup without waiting for a result.
 */
#include "pop_send_lives.hpp"

#include <algorithm>

namespace app {
namespace {

constexpr float room_below_rows = 50;

}  // namespace

void pop_send_lives::on_create(const platform::scene_event& event) {
  params_ = record_of<callback_params>(event);
  load_layout("ccb/pop_send_lives.tui");
  list_ = row_list(layout_.tui_all("item_content"), /*has_bar=*/false);

  if (game_.core.flags.simulator) {
    for (int count = 0; count < sample_row_count; ++count) add_row({}, {});
  }
  // add_friends() has to stand on the left: with the operands swapped, the simulator's sample rows
  // would end the test early and no friend would be added.
  const bool has_choice = add_friends() || !rows_.empty();
  list_.arrange(room_below_rows);
  layout_.set_child_visible("btn_select_all", has_choice);
  layout_.set_child_visible("btn_send", has_choice);
  // Every row begins marked, so the gray button is not needed until the last mark is taken away.
  layout_.set_child_visible("btn_gray_send", false);
}

bool pop_send_lives::add_friends() {
  const quorvane::social_circle* circle = game_.facebook.get_me_and_friend_info();
  if (!circle) return false;
  if (circle->friends.empty()) {
    game_.log.error("me_and_friends_info.friends.data == 0");
    return false;
  }
  for (const quorvane::social_user& user : circle->friends) {
    // Someone served today gets no row, and so cannot be picked by the select-all button either.
    if (game_.info.is_already_sent_today(user.id)) continue;
    const auto names = game_.facebook.id_to_name(user.id, {});
    add_row(user.id, names ? names->first_name : user.names.full_name);
  }
  return true;
}

void pop_send_lives::add_row(const std::string& fb_id, const std::string& name) {
  // The index this row is about to get. Rows are only appended, so it stays right, whereas a
  // pointer into the vector could dangle when it grows.
  const std::size_t place = rows_.size();
  const auto toggle = [this, place](std::string_view /*id*/) {
    game_.audio.playSound("click");
    rows_[place].marked = !rows_[place].marked;
    show_marks();
  };
  const auto view =
      game_.tui.loadtui(list_.content(), "ccb/itm_send_live_box.tui", quorvane::on_release(toggle));
  view.set_child_text("lbl_name", name);
  show_portrait(game_, view, fb_id.empty() ? sample_user : fb_id);
  rows_.push_back({view, fb_id});
}

bool pop_send_lives::all_marked() const {
  return std::ranges::all_of(rows_, &row::marked);
}

void pop_send_lives::show_marks() {
  for (const row& each : rows_) each.view.set_child_visible("mark", each.marked);
  const bool any_marked = std::ranges::any_of(rows_, &row::marked);
  layout_.set_child_visible("spr_mark", all_marked());
  layout_.set_child_visible("btn_send", any_marked);
  layout_.set_child_visible("btn_gray_send", !any_marked);
}

void pop_send_lives::on_press(std::string_view id) {
  if (id == "btn_select_all") {
    // Clears the marks only if all are set. With two of three rows marked, the first press marks
    // the third and the next press clears all three.
    const bool mark = !all_marked();
    for (row& each : rows_) each.marked = mark;
    show_marks();
  } else if (id == "btn_send") {
    send();
  } else if (id == "btn_close") {
    close();
  }
}

void pop_send_lives::send() {
  std::vector<std::string> chosen;
  for (const row& each : rows_) {
    // Sample rows have no id and are left out, so sending from them alone makes no network call.
    if (each.marked && !each.fb_id.empty()) chosen.push_back(each.fb_id);
  }
  if (!chosen.empty()) send_lives(game_, chosen);
  close();
}

}  // namespace app
