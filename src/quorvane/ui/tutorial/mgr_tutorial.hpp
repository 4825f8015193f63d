// The older step guide: leads the player from one control of a screen to the next, with a pointer that nudges
// towards each. There is one guide at a time, and the current scene hears of it as of a popup.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "quorvane/ui/layout/tui_node.hpp"
#include "quorvane/ui/popups/mgr_popup.hpp"

namespace quorvane {

class mgr_tutorial {
public:
  explicit mgr_tutorial(const core_context& core) : core_(core) {}

  /// Starts the guide of that file on the screen, in place of one that is running. Nothing happens when the
  /// file cannot be read. Of the options only `isModal` counts, and `isHidebg`, which blacks the screen out.
  /// The guide ends when its screen goes.
  void doGuide(const tui_node& root, std::string_view path, const popup_options& options = {});
  void hide();
  /// Ends the guide after the last step, and, with an error line, at a step that cannot be shown.
  void doNextStep();

private:
  void add_modal_layer(bool is_black);
  void registerPause();
  platform::display_object& add_hit_rect(platform::point center, const tui_node& control);
  void recthandle(const tui_node& control);
  void show_pointer(const platform::rect& target);
  void nudge(platform::point to, platform::point back);
  void clearRubbish() { pointer_.tui_removeSelf(); }
  void tell_scene(platform::scene_phase phase) const;

  const core_context& core_;
  tui_node root_;
  json_value steps_;
  int next_step_ = 1;
  platform::handle<dlgScene> guide_;
  tui_node hit_rect_;
  tui_node pointer_;
  platform::milliseconds leg_time_{0};
};

}  // namespace quorvane
