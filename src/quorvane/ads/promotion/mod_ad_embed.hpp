// Embedded tiles: a promoted app's picture in a slot of a scene's own layout.
#pragma once

#include <optional>

#include "quorvane/ads/ad_context.hpp"
#include "quorvane/ui/layout/tui_node.hpp"

namespace quorvane {

class mod_ad_embed {
public:
  explicit mod_ad_embed(const ad_context& ads) : ads_(ads) {}

  /// Places entry `index` (from 1) in the slot, or without one in the scene's view. False when the gate
  /// refuses or there is no such entry; nothing when there is no list or the scene has that tile already.
  std::optional<bool> show(platform::scene& scene, const std::string& tag, const tui_node& slot, int index,
                           const embed_params& params = {});

private:
  platform::group& add_tile(platform::group& parent, const ad_record& app, const std::string& tag,
                            const embed_params& params);

  const ad_context& ads_;
  platform::lifetime life_;
};

}  // namespace quorvane
