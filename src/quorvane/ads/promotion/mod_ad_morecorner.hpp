// The corner button that opens the more-apps list. It goes with its scene.
#pragma once

#include "platform/widgets/push_button.hpp"
#include "quorvane/ads/promotion/mod_ad_more.hpp"

namespace quorvane {

class mod_ad_morecorner {
public:
  mod_ad_morecorner(const ad_context& ads, mod_ad_more& more) : ads_(ads), more_(more) {}

  /// Into the params' parent, else into the top right corner of the scene's view.
  platform::push_button& new_morecorner(platform::scene& scene, const std::string& tag,
                                        const ad_show_params& params = {});
  /// The same, when the gate allows it.
  void show(platform::scene& scene, const std::string& tag, const ad_show_params& params = {});

private:
  const ad_context& ads_;
  mod_ad_more& more_;
};

}  // namespace quorvane
