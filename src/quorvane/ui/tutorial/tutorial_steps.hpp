// The steps of a tutorial, as its file gives them. An empty anchor id stands for the step's own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.hpp"
#include "platform/geometry.hpp"
#include "quorvane/core/json_value.hpp"

namespace quorvane {

/// A layout, set off from the centre of an anchor.
struct tutorial_item {
  std::string tui;
  std::string anchor_id;
  platform::point pos;
  float rotation = 0;
  /// Played when a press ends on one of its controls.
  std::string btn_sound;
};

struct tutorial_tip {
  tutorial_item item;
  std::string txt;
  /// Its OK button is shown.
  bool btn = false;
  std::optional<float> scale_font;
  std::string pop_sound;
};

struct tutorial_mask {
  /// The anchors that are cut out.
  std::vector<std::string> transparent_areas;
  float alpha = 1;
};

/// Where a touch must begin or end: an anchor's rectangle, moved and resized.
struct tutorial_area {
  std::string anchor_id;
  platform::point offset;
  std::optional<float> w;
  std::optional<float> h;
};

struct tutorial_action {
  enum class kind { drag, click, objclick };

  kind type = kind::click;
  tutorial_area begin;
  tutorial_area end;
  /// A drag the other way does not count.
  bool single_track = false;
  std::string cmd;
  /// Only the game knows what these mean.
  json_value cmd_params;
};

struct tutorial_step {
  std::string anchor_id;
  std::optional<tutorial_tip> tip;
  std::optional<tutorial_item> tip_button;
  tutorial_mask mask;
  std::vector<tutorial_item> pointers;
  std::vector<tutorial_action> actions;
  platform::milliseconds wait_time_ms{0};
};

/// The entries "1", "2", ... up to the first that is missing. One that is malformed is reported, and ends the
/// list: a step that could not be left would lock the game.
std::vector<tutorial_step> parse_tutorial_steps(const json_value& file,
                                                const std::function<void(const std::string&)>& report);

}  // namespace quorvane
