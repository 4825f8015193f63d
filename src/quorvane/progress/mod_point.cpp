/*
 * Keeps the balance in a counter, spends from it, and draws it on a badge that can open the shop.
 * A spend that falls short takes nothing and goes to offer_shop, which opens the shop at once or
 * after an alert, depending on an app parameter. The result reaches the caller's callback first
 * and the framework event second. What offer_shop puts off is tied to life_, so renewing that
 * drops the steps still waiting from an earlier attempt.
 */
#include "quorvane/progress/mod_point.hpp"

#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "quorvane/progress/scene_point.hpp"
#include "quorvane/ui/popups/mod_alert.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view counter = "point";

}  // namespace

mod_point::mod_point(const core_context& core, mgr_tui& tui, mgr_popup& popups, mod_alert& alert)
    : core_(core), popups_(popups), alert_(alert) {
  popups.register_popup<scene_point>(std::string(shop_name), core, tui, popups, shop);
}

int mod_point::get_point() const {
  return core_.counters.iap_get_var(counter).value_or(0);
}

// The balance may be used up exactly: 50 points cover an amount of 50 and leave 0, while 49 stay
// untouched.
void mod_point::spend_point(int amount, const spend_options& options) {
  const int balance = get_point();
  const point_event result{.is_succeed = balance >= amount};
  if (result.is_succeed) {
    core_.counters.iap_set_var(counter, balance - amount);
  } else {
    offer_shop(options);
  }
  core_.calls.scall(options.call_back_func, result);
  core_.events.dispatch_event_to_all_scene_and_popup(result);
}

void mod_point::offer_shop(const spend_options& options) {
  // Between the steps below nothing covers the buy button. A press then starts them anew.
  life_.renew();
  // Holds the options by value, because the shop may open after spend_point has returned and the
  // caller's object is gone.
  const auto open_shop = [this, how = options.point_list_params] { show(how); };
  if (core_.appinfo.get_appparams("point_not_enough_showalert").number() == 0.0) {
    open_shop();
    return;
  }
  const auto text =
      options.lbl_not_enough ? *options.lbl_not_enough : core_.lang.getString("lbl_point_not_enough");
  core_.calls.delay_scall(life_, [this, text, open_shop] {
    alert_.show_alert("", text, {"OK"}, life_,
                      [this, open_shop](auto&&...) { core_.calls.delay_scall(life_, open_shop); });
  });
}

popup_options mod_point::default_shop_options() {
  return {.time = 500ms,
          .effect = popup_effect::fromTop,
          .transition = platform::easing::linear,
          .bgalpha = 0.8F};
}

void mod_point::show(const std::optional<popup_options>& options) {
  popup_options modal = options.value_or(default_shop_options());
  // Set after the caller's options are taken, so that they cannot turn it off.
  modal.isModal = true;
  popups_.show(shop_name, modal);
}

// Can be called again on the same group, and must be to show a new balance, since the text is made
// once from get_point.
void mod_point::point_set_label(platform::group& badge, const point_badge_options& options) {
  badge.remove_children();
  auto& ground = core_.res.newImage(
      badge, core_.files.get_quorvane_image_path("point/bg_total_point.png", options.style));
  ground.set_anchor(0, 0);

  // The picture begins with a square for the coin.
  const float coin_size = ground.height();
  auto& balance = badge.add<platform::text>(platform::text_options{.text = std::to_string(get_point()),
                                                                   .font = options.font,
                                                                   .font_size = options.fontSize,
                                                                   .width = ground.width() - coin_size,
                                                                   .fill = options.fontColor});
  balance.set_anchor(0, 0);
  const float text_height = core_.flags.graphic2 ? options.fontSize : balance.height();
  // On a picture 50 high, text 20 high starts at x 70 and y 15.
  balance.set_position({coin_size + 20, (coin_size - text_height) / 2});

  if (options.cannot_click) return;
  // On the picture, which a later call removes, so that the listeners never pile up.
  ground.on_tap(core_.presses.protect_tap_func(500ms, [this](const platform::tap_event&) {
    core_.audio.playSound("quorvane_click");
    show();
  }));
}

std::string mod_point::get_point_title(const json_value& amount) const {
  // An amount such as "free" is not the number 1 and so takes the plural name.
  const auto name = core_.appinfo.get_appinfo(amount.number() == 1.0 ? "reward_name" : "reward_name_pl");
  return amount.text_or() + " " + name.text_or();
}

}  // namespace quorvane
