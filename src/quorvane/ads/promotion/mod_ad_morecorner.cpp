/*
 * Builds the button that opens the more-apps list, logged there under the name "amc"; show() asks
 * the gate first, new_morecorner() does not.
 */
#include "quorvane/ads/promotion/mod_ad_morecorner.hpp"

#include "quorvane/ads/ad_widgets.hpp"

namespace quorvane {

platform::push_button& mod_ad_morecorner::new_morecorner(platform::scene& scene, const std::string& tag,
                                                         const ad_show_params& params) {
  constexpr std::string_view picture = "ad_corner/btn_corner";
  const ad_widgets widgets(ads_, params.style);
  auto& button = params.parent ? widgets.add_button(*params.parent, picture)
                               : widgets.add_corner_button(scene.view(), picture);
  // The scene is held by a handle, not a reference, so a press after its end passes null, which
  // the list accepts and logs as an empty scene name.
  widgets.on_click(button, unprotected,
                   [this, from = platform::handle(scene), tag] { more_.show(from.get(), "amc", tag); });
  return button;
}

void mod_ad_morecorner::show(platform::scene& scene, const std::string& tag, const ad_show_params& params) {
  if (ads_.utils.ad_tag_should_show(ad_kind::morecorner, tag)) new_morecorner(scene, tag, params);
}

}  // namespace quorvane
