/*
 * Sells one kind of booster, chosen by the scene's parameters. on_create finds the matching offer
 * and fills the layout from it; buy() spends the points and delivers only when that succeeds. The
 * caller's callback waits until the popup is destroyed, and runs only after a purchase.
 */
#include "pop_buy_item.hpp"

#include <array>

#include "mod_game_utils.hpp"

namespace app {

using namespace std::chrono_literals;

struct pop_buy_item::offer {
  game::boost type;
  int price;
  std::string_view description;
  std::string_view picture;
};

namespace {

constexpr int boosters_sold = 3;
// A booster that is not listed leaves offer_ null, and the buy button then does nothing.
constexpr std::array offers{
    pop_buy_item::offer{game::boost::arrow, 12, "txt_buy_item_arrow_desc", "grp_arrow"},
    pop_buy_item::offer{game::boost::enchanter, 15, "txt_buy_item_light_desc", "grp_light"},
};

}  // namespace

void pop_buy_item::on_create(const platform::scene_event& event) {
  const auto params = record_of<buy_item_params>(event);
  callback_ = params.callback;
  b_click_disable_ = false;
  load_layout("ccb/pop_buy_item.tui", {.protectedms = 100ms});

  for (const offer& each : offers) {
    layout_.set_child_visible(each.picture, each.type == params.type);
    if (each.type != params.type) continue;
    // The table lives as long as the program, so the pointer stays valid for a purchase that is
    // answered later.
    offer_ = &each;
    layout_.set_child_text("lbl_desc", game_.lang.getString(each.description));
    layout_.set_child_text("lbl_price", each.price);
  }
  mod_game_utils::show_points(game_, layout_);
  game_.tracker.trackevent_shop_view("items");
}

void pop_buy_item::on_press(std::string_view id) {
  if (id == "btn_buy" && offer_) {
    buy();
  } else if (id == "btn_close") {
    close();
  }
}

void pop_buy_item::buy() {
  const auto deliver = [this](const quorvane::point_event& spent) {
    // After a failed payment the popup stays open and nothing is booked.
    if (!spent.is_succeed) return;
    game_.info.set_boost_count(offer_->type, boosters_sold);
    game_.tracker.trackevent_coin_use(offer_->price);
    game_.tracker.trackevent_item_got(game::boost_name(offer_->type), boosters_sold,
                                      quorvane::item_source::bought);
    // Set before close(), because on_destroy() reads it.
    should_callback_ = true;
    close();
  };
  game_.facade.spend_point(offer_->price, {.call_back_func = deliver});
}

void pop_buy_item::quorvaneEvent(const quorvane::framework_event& event) {
  if (mod_game_utils::changes_points(event)) mod_game_utils::show_points(game_, layout_);
}

void pop_buy_item::on_destroy() {
  if (should_callback_) game_.calls.scall(callback_);
}

}  // namespace app
