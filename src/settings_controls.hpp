// The settings as the map, the play screen and the settings popup all show them: a drawer, and the sound and
// music switches, each a pair of buttons of which one is visible.
#pragma once

#include <functional>
#include <string_view>

#include "context.hpp"

namespace app {

class settings_drawer {
public:
  /// The node has the sequences "show_settings" and "hide_settings" and holds `settings_mask`, the area
  /// beside the open drawer. A touch that ends there calls `on_tap_away`.
  void attach(quorvane::tui_node node, std::function<void()> on_tap_away);

  /// Opens or closes it, unless it is moving.
  void toggle();
  bool is_shown() const { return is_shown_; }
  bool is_moving() const { return is_moving_; }

private:
  quorvane::tui_node node_;
  /// Until the first toggle arms the mask with it.
  std::function<void()> on_tap_away_;
  bool is_shown_ = false;
  bool is_moving_ = false;
  platform::lifetime life_;
};

// These two flip the stored setting and show it.
void changeSound(const context& game, const quorvane::tui_node& layout);
void changeMusic(const context& game, const quorvane::tui_node& layout, std::string_view music);

// These two do nothing when the layout lacks either button.
void updateSoundButton(const context& game, const quorvane::tui_node& layout);
/// Also plays that music, or stops it.
void updateMusicButton(const context& game, const quorvane::tui_node& layout, std::string_view music);

}  // namespace app
