// What a screen tells the ads when it asks for one, and what it keeps on itself to have them placed.
#pragma once

#include <functional>
#include <string>

#include "platform/clock.hpp"
#include "platform/display/group.hpp"

namespace quorvane {

/// A callback that the ads may keep for longer than its owner lives: `{life(), [this] { close(); }}`.
class ad_callback {
public:
  ad_callback() = default;
  ad_callback(platform::tie life, std::function<void()> function)
      : life_(std::move(life)), function_(std::move(function)) {}

  void operator()() const {
    if (function_ && life_.alive()) function_();
  }

private:
  platform::tie life_;
  std::function<void()> function_;
};

enum class banner_position { bottom, top };

struct ad_show_params {
  /// A sub-folder of the framework's pictures.
  std::string style;
  banner_position pos = banner_position::bottom;
  /// Holds the corner button, which otherwise goes into the screen's top right corner.
  platform::handle<platform::group> parent;
  /// Runs when a rate flow ends without a prompt, and on the prompt's "no"...
  ad_callback call_back_func;
  /// ...unless this is set.
  bool cancel_noads = false;
  /// Runs when the task list is left by its close button.
  ad_callback close_list_callback;
};

struct rate_button_params {
  /// "levelend" when empty.
  std::string ad_tag;
  /// Between the press and its effect.
  platform::milliseconds process_delay_timer{200};
  ad_callback call_back_func;
};

struct embed_params {
  /// The picture's top-left corner.
  platform::point at;
  bool have_frame = false;
  std::string style;
};

struct complete_slot_params {
  /// The most characters of the app's name.
  std::size_t titlenum = 22;
  /// The picture's top-left corner.
  platform::point at;
};

struct complete_options {
  float bgalpha = 0.9F;
  bool is_noads = false;
  float appname_font_size = 30;
  float appdesc_font_size = 26;
};

struct ad_placement {
  bool on = false;
  std::string ad_tag;
  ad_show_params params;
};

/// The ads that appear whenever a scene or popup is entered.
struct scene_ad_fields : platform::attachment {
  ad_placement qv_banner;
  ad_placement qv_morecorner;
  ad_placement qv_xbar;
  /// The scene hooks listen to it.
  bool hooked = false;

  /// Attaches them the first time.
  static scene_ad_fields& of(platform::display_object& scene) {
    auto* fields = scene.attached<scene_ad_fields>();
    return fields ? *fields : scene.attach<scene_ad_fields>();
  }
};

}  // namespace quorvane
