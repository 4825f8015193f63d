// The maker's own banner: a picture across the top or the bottom of the screen, above everything else.
#pragma once

#include <functional>

#include "quorvane/ads/ad_context.hpp"

namespace quorvane {

class ads_banner_bap {
public:
  explicit ads_banner_bap(const ad_context& ads) : ads_(ads) {}

  /// Does nothing while one is up, or for a record without a picture and its size.
  void show(const ad_record& ad, const std::string& tag, const ad_show_params& params,
            const std::function<void(float height)>& on_loaded = {});
  void hide() { platform::remove(banner_obj_); }

private:
  const ad_context& ads_;
  platform::handle<platform::group> banner_obj_;
};

}  // namespace quorvane
