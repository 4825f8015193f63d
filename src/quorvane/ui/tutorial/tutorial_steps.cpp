/*
 * Turns a tutorial's JSON into tutorial_step values. parse_tutorial_steps() walks the numbered
 * entries and gives each to parse_step(), which passes the nested records on to the smaller
 * parsers. Faults found on the way reach the callback of the outermost reader, which marks the
 * list as unsound, so that the step in hand is dropped and the reading stops.
 */
#include "quorvane/ui/tutorial/tutorial_steps.hpp"

#include <fmt/core.h>

#include "quorvane/ui/field_reader.hpp"

namespace quorvane {
namespace {

/// From {x, y}.
platform::point parse_offset(const std::optional<field_reader>& offset) {
  if (!offset) return {};
  return {offset->number("x").value_or(0), offset->number("y").value_or(0)};
}

tutorial_item parse_item(const field_reader& record, std::string_view sound_key) {
  // Reported and not just left empty, so the whole step is given up.
  if (!record.has("tui")) record.report("\"tui\" is missing");
  return {.tui = record.text("tui"),
          .anchor_id = record.text("anchor_id"),
          .pos = parse_offset(record.record("pos")),
          .rotation = record.number("rotation").value_or(0),
          .btn_sound = record.text(sound_key)};
}

// scale_font stays empty when it is not given, and show_tip() then leaves the label's scale alone.
tutorial_tip parse_tip(const field_reader& record) {
  return {.item = parse_item(record, "btn_sound"),
          .txt = record.text("txt"),
          .btn = record.has("btn"),
          .scale_font = record.number("scale_font"),
          .pop_sound = record.text("pop_sound")};
}

tutorial_mask parse_mask(const field_reader& record) {
  tutorial_mask mask{.alpha = record.number("alpha").value_or(1)};
  for (const field_reader& area : record.records("transparent_areas")) {
    // The types "rect" and "circle" carry nothing that would say where they are.
    if (area.text("type") == "anchor_rect") mask.transparent_areas.push_back(area.text("anchor_id"));
  }
  return mask;
}

tutorial_area parse_drag_area(const field_reader& action, std::string_view anchor_key,
                              std::string_view rect_key) {
  // Falls back from the end's own key to the action's "anchor_id", and if that is empty too, to
  // the step's anchor when the area is resolved.
  tutorial_area area{.anchor_id = action.text(anchor_key, action.text("anchor_id"))};
  if (const auto rect = action.record(rect_key)) {
    area.offset = parse_offset(rect);
    area.w = rect->number("w");
    area.h = rect->number("h");
  }
  return area;
}

tutorial_action parse_action(const field_reader& record) {
  using enum tutorial_action::kind;
  // Serves as begin and end alike, so a click has to start and finish in the same place.
  const tutorial_area anchor{record.text("anchor_id")};
  tutorial_action action{
      click, anchor, anchor, record.is_set("single_track"), record.text("cmd"), record["cmd_params"]};

  const std::string type = record.text("type");
  if (type == "drag") {
    action.type = drag;
    action.begin = parse_drag_area(record, "anchor_id_begin", "rect_begin");
    action.end = parse_drag_area(record, "anchor_id_end", "rect_end");
  } else if (type == "objclick") {
    action.type = objclick;
  } else if (type != "click") {
    // The action was set up as a click, but an unknown word is a fault and is not taken for one.
    record.report_wrong("type", "a kind of action");
  }
  return action;
}

tutorial_step parse_step(const field_reader& record) {
  tutorial_step step{.anchor_id = record.text("anchor_id")};
  if (const auto tip = record.record("tip")) step.tip = parse_tip(*tip);
  if (const auto button = record.record("tip_button")) step.tip_button = parse_item(*button, "sound");
  // Without this record the default mask stays, with alpha 1 and no holes, so the whole screen is
  // darkened.
  if (const auto mask = record.record("mask")) step.mask = parse_mask(*mask);
  for (const field_reader& each : record.records("pointers")) {
    step.pointers.push_back(parse_item(each, "sound"));
  }
  for (const field_reader& each : record.records("actions")) step.actions.push_back(parse_action(each));
  step.wait_time_ms = record.duration("wait_time_ms").value_or(step.wait_time_ms);
  return step;
}

}  // namespace

std::vector<tutorial_step> parse_tutorial_steps(const json_value& file,
                                                const std::function<void(const std::string&)>& report) {
  std::vector<tutorial_step> steps;
  bool is_sound = true;
  const field_reader all(file, [&](const std::string& fault) {
    is_sound = false;
    // The step in hand is not in the list yet, so its number is one more than the size.
    report(fmt::format("step {}: {}", steps.size() + 1, fault));
  });
  // A gap ends the list: with "1", "2" and "4" only two steps are read.
  while (const auto record = all.record(std::to_string(steps.size() + 1))) {
    tutorial_step step = parse_step(*record);
    // Checked once the step is parsed to its end, so several faults of one step can be reported.
    // The steps before it are kept: a fault in step 3 leaves 1 and 2.
    if (!is_sound) break;
    steps.push_back(std::move(step));
  }
  return steps;
}

}  // namespace quorvane
