// The banner's controller: whether a banner is wanted, its pauses under other ad surfaces, and the pick
// between the maker's own picture and the network's banner.
#pragma once

#include <optional>
#include <string>

#include "quorvane/ads/banners/ads_banner_bap.hpp"

namespace quorvane {

class mod_ad_banner {
public:
  explicit mod_ad_banner(const ad_context& ads) : ads_(ads), own_banner_(ads) {}

  void show(const std::string& tag, const ad_show_params& params = {});
  /// As show() with the scene's placement, which a later resume does not go by.
  void update(platform::scene& scene);
  void hide();

  /// Pauses nest. The resume that ends the last one picks a banner afresh, without asking the gate.
  void pause();
  void resume();

  /// A banner is wanted, though a pause may keep it off the screen.
  bool get_banner_show() const { return is_wanted_; }
  void dispatch_qad(bool is_visible, float height) const;

private:
  void want(const std::string& tag, const ad_show_params& params);
  void put_up(const std::string& tag, const ad_show_params& params);
  void take_down();

  const ad_context& ads_;
  ads_banner_bap own_banner_;
  bool is_wanted_ = false;
  bool paused_ = false;
  /// Below 0 after a resume that had no pause.
  int pause_num_ = 0;
  std::string ad_tag_;
  ad_show_params params_;
  /// The one on the screen.
  std::optional<ad_record> ad_data_;
};

}  // namespace quorvane
