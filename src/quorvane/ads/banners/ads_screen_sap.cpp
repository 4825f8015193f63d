/*
 * Takes one interstitial from loading to closing. show() prepares an invisible card and starts
 * both the picture's load and a deadline; the first to finish leads to reveal() or to hide().
 * Load, click, deadline and close button are all tied to open_, which hide() renews, so that
 * nothing left over from one opening acts on the next.
 */
#include "quorvane/ads/banners/ads_screen_sap.hpp"

#include <algorithm>

#include "platform/display/shapes.hpp"
#include "quorvane/ads/ad_widgets.hpp"

namespace quorvane {
namespace {

constexpr platform::milliseconds patience{500};
constexpr platform::milliseconds motion_time{400};
constexpr float vanishing = 0.001F;
constexpr float dim_opacity = 0.6F;

}  // namespace

void ads_screen_sap::show(const ad_record& ad, const std::string& tag, const ad_show_params& params) {
  if (is_open()) return;
  view_ = ads_.stage().root().add();
  view_->id = "ad_screen";

  auto& card = view_->add();
  card.set_position(ads_.stage().content_size().center());
  card.alpha = 0;
  card.set_scale(vanishing);

  // The card may be held by reference because hide() ends open_ before the view is removed.
  const ad_callback on_loaded{open_, [this, &card, ad, style = params.style] { reveal(card, ad, style); }};
  const ad_callback on_click{open_, [this, ad, tag] {
                               ads_.click_through("ScreenClick", ad, tag);
                               hide();
                             }};
  on_touch_end(ads_.cache.load_image(card, ad.img, {}, on_loaded), on_click);
  timeout_ = ads_.stage().timers().after(patience, open_, [this] { hide(); });
}

void ads_screen_sap::reveal(platform::group& card, const ad_record& ad, const std::string& style) {
  // Without this the deadline would close a picture that has just come up.
  timeout_.cancel();
  dim_ = view_->add<platform::rectangle>(ads_.stage().content_rect(), platform::color::black(dim_opacity));
  // The dim layer is added after the card and would cover it, so it goes behind. It also keeps
  // touches beside the picture from reaching the game.
  dim_->to_back();
  dim_->swallow_input();
  banner_.pause();

  add_close_button(card, ad, style);
  ads_.stage().transitions().to(card, {.time = motion_time, .xScale = 1, .yScale = 1, .alpha = 1});
  shown.emit(ad);
}

void ads_screen_sap::add_close_button(platform::group& card, const ad_record& ad, const std::string& style) {
  // Where the record gives no size, the card is measured, and that must happen before the button
  // joins it and counts towards its size.
  const platform::size picture = ad.width > 0 && ad.height > 0 ? platform::size{ad.width, ad.height}
                                                               : platform::size{card.width(), card.height()};
  // Positions count from the card's centre, with y growing downwards. For a screen of 640 by 960,
  // a picture of 600 by 900 and a button of 60, x is min(600, 580) / 2 = 290 and y is -450, so the
  // button ends exactly at the screen's edges, 320 and -480.
  const platform::size screen = ads_.stage().content_size();
  auto& button = ad_widgets(ads_, style).add_button(card, "ad_screen/btn_close");
  // On the picture's corner, but never beyond the screen's.
  button.set_position({std::min(picture.width, screen.width - button.width()) / 2,
                       -std::min(picture.height, screen.height - button.height()) / 2});
  button.on_event = [close = ad_callback(open_, [this] { hide(); })](const platform::touch_event& event) {
    if (event.phase == platform::touch_phase::ended) close();
  };
}

void ads_screen_sap::hide() {
  if (!is_open()) return;
  // Read before dim_ is removed, since dim_ is the only sign that reveal() has run and paused the
  // banner.
  const bool was_shown = static_cast<bool>(dim_);
  platform::remove(dim_);

  const platform::size screen = ads_.stage().content_size();
  ads_.stage().transitions().to(*view_, {.time = motion_time,
                                         .x = screen.width,
                                         .y = screen.height / 2,
                                         .xScale = vanishing,
                                         .yScale = vanishing,
                                         .alpha = 0,
                                         .onComplete = [view = view_] { platform::remove(view); }});
  // The animation holds its own handle, so view_ can be cleared now. A listener of `closed` thus
  // finds nothing open and may call show() while the old view still slides out.
  view_ = nullptr;
  open_.renew();

  closed.emit();
  // A card that closed unseen never paused the banner, and an extra resume would upset its pause
  // count.
  if (was_shown) banner_.resume();
}

}  // namespace quorvane
