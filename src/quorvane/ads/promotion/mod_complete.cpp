/*
 * Offers promoted apps on a popup screen or in slots that a layout supplies. init() has to run
 * before show(), which opens the screen by the name registered there. Presses on either end in
 * process_link().
 */
#include "quorvane/ads/promotion/mod_complete.hpp"

#include "quorvane/ads/promotion/scene_complete.hpp"
#include "quorvane/core/text_utils.hpp"

namespace quorvane {
namespace {

constexpr platform::milliseconds press_window{500};
constexpr platform::milliseconds link_delay{200};

}  // namespace

void mod_complete::init() {
  ads_.popups.register_popup<scene_complete>(std::string(screen_popup), ads_, *this);
}

void mod_complete::show(const complete_options& options, const ad_callback& callback) {
  ads_.event_log.log_event("AllLevelComplete");
  ads_.popups.show(screen_popup, {.params = scene_complete::params{options, callback},
                                  .isModal = true,
                                  .bgalpha = options.bgalpha,
                                  .is_noads = options.is_noads});
}

bool mod_complete::set_complete(int index, const complete_slot& slot, const complete_slot_params& params) {
  const auto app = mod_ads_utils::entry(get_more_data(), index);
  if (!app || !slot.target) return false;

  ad_widgets(ads_).on_click(*slot.target, press_window, [this, app = *app] {
    // The timer is bound to life_, so a press just before this object goes does not call into it
    // afterwards.
    ads_.stage().timers().after(link_delay, life_, [this, app] { process_link(app); });
  });
  slot.name_label.setText(truncate_app_name(app->appname, params.titlenum));
  slot.description_label.setText(app->target_desc);
  // Without an icon parent the target itself holds the picture. If the chosen node is no group,
  // the picture is left out and the slot still counts as filled.
  if (auto* holder = (slot.icon_parent ? slot.icon_parent : slot.target).as_group()) {
    ads_.cache.load_image(*holder, app->img, {.at = params.at, .anchor = {0, 0}, .room = app_icon_size});
  }
  return true;
}

}  // namespace quorvane
