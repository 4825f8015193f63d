/*
 * Sells a refill of lives for points, or sends the player to ask friends. Buying stays open until
 * the spending has succeeded, while asking closes the popup at once.
 */
#include "pop_get_lives.hpp"

#include "mod_game_utils.hpp"

namespace app {
namespace {

using namespace std::chrono_literals;

constexpr int price = 10;

}  // namespace

void pop_get_lives::on_create(const platform::scene_event& /*event*/) {
  load_layout("ccb/pop_get_lives.tui", {.protectedms = 500ms});
  game_.lives.set_lives_count_and_time_label(sceneName, life(), {},
                                             mod_game_utils::label_of(layout_, "lbl_time"));
  mod_game_utils::show_points(game_, layout_);
}

void pop_get_lives::on_press(std::string_view id) {
  if (id == "btn_buy") {
    buy();
  } else if (id == "btn_friend") {
    ask_friends();
    close();
  } else if (id == "btn_close") {
    close();
  }
}

void pop_get_lives::ask_friends() {
  // The callback holds only the log, not the popup, because on_press() closes the popup right
  // after this call.
  game_.facebook.show_askfor_object_dialog({}, {}, game_.life, [&log = game_.log](bool asked) {
    log.debug("show_askfor_object_dialog success:", asked);
  });
}

void pop_get_lives::buy() {
  // The lives may have filled up while the popup was open, so no points are spent on a full set.
  if (game_.lives.is_lives_full()) {
    close();
    return;
  }
  const auto refill = [this](const quorvane::point_event& spent) {
    // A spend that did not succeed gives nothing and leaves the popup open for another try.
    if (!spent.is_succeed) return;
    game_.lives.add_lives();
    game_.tracker.trackevent_coin_use(price);
    close();
  };
  game_.facade.spend_point(price, {.call_back_func = refill});
}

void pop_get_lives::quorvaneEvent(const quorvane::framework_event& event) {
  if (mod_game_utils::changes_points(event)) mod_game_utils::show_points(game_, layout_);
  const auto* lives = std::get_if<quorvane::lives_event>(&event);
  if (lives && lives->is_full) close();
}

}  // namespace app
