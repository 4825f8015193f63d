// Promotes the maker's other apps to a player who has finished every level: on a screen of its own, or in
// the slots of a game's layout. Neither asks the gate.
#pragma once

#include "quorvane/ads/ad_context.hpp"
#include "quorvane/ui/layout/tui_node.hpp"

namespace quorvane {

/// Only the target must be there.
struct complete_slot {
  /// Takes the press.
  tui_node target;
  tui_node name_label;
  tui_node description_label;
  /// Holds the picture in the target's place.
  tui_node icon_parent;
};

class mod_complete {
public:
  static constexpr std::string_view screen_popup = "quorvane.scene_complete";

  explicit mod_complete(const ad_context& ads) : ads_(ads) {}

  /// Registers the screen's popup.
  void init();

  /// The callback runs after the screen's close button, but not after the back key.
  void show(const complete_options& options = {}, const ad_callback& callback = {});
  /// Fills the slot with entry `index`, from 1. False, and no change, when there is none.
  bool set_complete(int index, const complete_slot& slot, const complete_slot_params& params = {});

  std::optional<ad_list> get_more_data() const { return ads_.utils.get_ad_data(ad_kind::complete); }
  /// Logs the click and opens the app's link.
  void process_link(const ad_record& app) const { ads_.click_through("CompleteClick", app, "complete"); }

private:
  const ad_context& ads_;
  platform::lifetime life_;
};

}  // namespace quorvane
