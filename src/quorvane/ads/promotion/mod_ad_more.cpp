/*
 * Opens the full-screen list of promoted apps, or hands the request to the ad network when a
 * record in the catalogue asks for that. Opening the list pauses the banner and sets the busy
 * state, and hide() undoes both and slides the list out. The handle obj_ stays set until that
 * slide ends, so a second opening is refused in the meantime. Presses on a row and on its button
 * both end in click_through() with the same event name.
 */
#include "quorvane/ads/promotion/mod_ad_more.hpp"

#include <algorithm>

#include "quorvane/ads/ad_widgets.hpp"

namespace quorvane {
namespace {

constexpr platform::milliseconds slide_time{400};
constexpr float title_size = 50;
constexpr float name_size = 28;
constexpr float price_size = 26;
constexpr std::string_view price_outline = "23x96x44x255:stroke_2";
constexpr const char* click_event = "ClickMoreApps";

/// The face of a button, inside its rim and above its lip.
platform::rect face_of(const platform::push_button& button) {
  // A button of 120 by 60 gives a face at (10, 10) that is 100 wide and 60 - 20 - 8 = 32 high.
  constexpr float rim = 10;
  constexpr float lip = 8;
  return {rim, rim, button.width() - 2 * rim, button.height() - 2 * rim - lip};
}

}  // namespace

void mod_ad_more::show(const platform::scene* scene, const std::string& button_name, const std::string& tag,
                       const ad_show_params& params) {
  const auto apps = ads_.utils.get_ad_data(ad_kind::more);
  if (!apps) return;
  // Both ways of opening log the same fields, but the play time goes under a different key in
  // each, so the key is passed in.
  const auto log_opening = [&](const char* more_type, const char* seconds_key) {
    ads_.log_opening("ShowMoreApps", {{"scene_name", scene ? scene->sceneName : ""},
                                      {"button_name", button_name},
                                      {"ad_tag", tag},
                                      {"more_type", more_type},
                                      {seconds_key, ads_.play_seconds()}});
  };

  // One record with this method anywhere in the list is enough; the banner and the busy state are
  // then left alone.
  if (std::ranges::find(*apps, ad_methods::network_more, &ad_record::ad_method) != apps->end()) {
    log_opening("chartboost", "playsecond");
    ads_.qvext.ad_moreapps_show();
  } else if (!is_moreapps_showout()) {
    log_opening("quorvane", "playseconds");
    banner_.pause();
    busy_.set_busy(true);
    open_list(*apps, tag, params.style);
  }
}

void mod_ad_more::open_list(const ad_list& apps, const std::string& tag, const std::string& style) {
  auto& page = ads_.stage().root().add<list_page>(
      ads_,
      list_page_options{
          .title = "More Apps", .title_size = title_size, .close = "ad_more/btn_close", .style = style});
  page.id = "ad_more";
  obj_ = page;
  // An earlier closing left this true, and hide() would then skip releasing the busy state and the
  // banner.
  is_leaving_ = false;
  page.widgets().on_click(page.close_button(), unprotected, [this] { hide(); });

  for (const auto& app : apps) add_row(page, app, tag);
  // The handler keeps its own copy of the list, because the one in show() is gone when a row is
  // released. Rows are added in list order, so the row number is also the index into that copy.
  page.table().row_released.connect(page.life(), [this, apps, tag](std::size_t row) {
    ads_.click_through(click_event, apps.at(row), tag);
  });

  // Starts one screen height above its place, so that the slide to 0 brings it down.
  page.y = -ads_.stage().content_size().height;
  // The veil stays behind the list as its backdrop.
  ads_.stage().transitions().to(page, {.time = slide_time, .y = 0, .onComplete = [this] {
                                         ads_.core.runtime.dialogs.set_activity_indicator(false);
                                       }});
}

void mod_ad_more::add_row(list_page& page, const ad_record& app, const std::string& tag) const {
  auto& row = page.add_row();
  ads_.cache.load_image(row, app.img, {.at = list_page::icon_place(), .room = app_icon_size});

  platform::rect room;
  if (ads_.utils.is_installed(app.aid)) {
    // The returned rect becomes the box of the name, so the end of the row has to be placed before
    // the name is added.
    room = page.put_at_end(ad_widgets(ads_).add_image(row, "ad_more/spr_installed"));
  } else {
    auto& button = page.widgets().add_button(row, "ad_more/btn_item");
    add_text(button, {.text = app.price.value_or("Free"),
                      .font_size = price_size,
                      .box = face_of(button),
                      .align = platform::text_align::center,
                      .ink = platform::color::white(),
                      .outline = price_outline});
    button.on_event = [this, app, tag](const platform::touch_event& event) {
      if (event.phase == platform::touch_phase::ended) ads_.click_through(click_event, app, tag);
    };
    room = page.put_at_end(button);
  }
  add_text(row, {.text = app.appname, .font_size = name_size, .box = room});
}

void mod_ad_more::hide() {
  if (!obj_) return;
  // An opening slide that is still running would otherwise go on pulling the list towards 0.
  ads_.stage().transitions().cancel(*obj_);
  ads_.stage().transitions().to(*obj_, {.time = slide_time,
                                        .y = -ads_.stage().content_size().height,
                                        .onComplete = [this] { platform::remove(obj_); }});
  // A second call during the slide out restarts that slide, but only the first one releases the
  // busy state and resumes the banner.
  if (std::exchange(is_leaving_, true)) return;
  busy_.set_busy(false);
  banner_.resume();
}

}  // namespace quorvane
