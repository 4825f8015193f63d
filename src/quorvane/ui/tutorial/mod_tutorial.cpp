/*
 * Plays a tutorial one step at a time over a screen. start() parses the steps, adds the overlay to
 * the stage's root and calls show_step(), which builds the current step on a fresh layer and turns
 * its actions into screen rectangles. Touches on the mask are matched against these; a met action
 * or an OK press leads to do_next_step(), which fades the layer out and brings the next step at
 * once or after a wait. group_, step_life_ and curr_step_ tie the calls together, and
 * clear_group() has to run before a step is built.
 */
#include "quorvane/ui/tutorial/mod_tutorial.hpp"

#include <algorithm>
#include <utility>

#include "quorvane/core/veil.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using platform::point;
using platform::touch_phase;

constexpr auto tip_protection = 300ms;
constexpr auto tip_button_protection = 500ms;
constexpr auto fade_in_time = 300ms;
// Shorter than leave_time, so the fade is over before the layer is removed.
constexpr auto fade_out_time = 100ms;
/// From leaving a step until its layer is removed.
constexpr auto leave_time = 200ms;

/// "_screen_" and two of l, c, r and t, c, b in either order, as fractions of the screen.
std::optional<point> screen_anchor(std::string_view anchor_id) {
  constexpr std::string_view prefix = "_screen_";
  if (!anchor_id.starts_with(prefix) || anchor_id.size() != prefix.size() + 2) return std::nullopt;
  const char first = anchor_id[prefix.size()];
  const char second = anchor_id.back();
  // "c" names both a column and a row, so both orders are tried: "rc" and "cr" each give column 2
  // and row 1, hence {1, 0.5}, while "ll" fits neither way.
  for (const auto& [across, down] : {std::pair(first, second), std::pair(second, first)}) {
    const auto column = std::string_view("lcr").find(across);
    const auto row = std::string_view("tcb").find(down);
    if (column != std::string_view::npos && row != std::string_view::npos) {
      return point{column / 2.0F, row / 2.0F};
    }
  }
  return std::nullopt;
}

anchor_record anchor_of(const tui_node& node) {
  const point origin = node->local_to_content({});
  const point extent = node->local_to_content({node->width(), node->height()}) - origin;
  // A button's centre lies half its extent from its local origin: origin (100, 40) and extent 80 x
  // 20 give (140, 50). Other kinds use the origin itself.
  const point center = node.tui_type() == tui_kind::button ? origin + extent * 0.5F : origin;
  return {center.x, center.y, extent.x, extent.y, node->anchorX, node->anchorY};
}

void fade_in(const tui_node& node) {
  if (node) node->stage().transitions().from(*node, {.time = fade_in_time, .alpha = 0.01F});
}

}  // namespace

mod_tutorial& mod_tutorial::start(mgr_tui& tui, const json_value& steps, tutorial_params params) {
  const core_context& core = tui.core();
  auto parsed = parse_tutorial_steps(
      steps, [&](const std::string& fault) { core.log.error("tutorial of level", params.level, fault); });
  auto& tutorial = core.runtime.stage.root().add<mod_tutorial>(tui, std::move(parsed), std::move(params));
  // With no usable first step this goes straight to finish(), whose removal is delayed, so the
  // reference returned below still holds.
  tutorial.show_step();
  return tutorial;
}

mod_tutorial::mod_tutorial(platform::stage& stage, mgr_tui& tui, std::vector<tutorial_step> steps,
                           tutorial_params params)
    : group(stage),
      tui_(tui),
      t_data_(std::move(steps)),
      params_(std::move(params)),
      mast_rect_(add_veil(*this, 0)) {
  // Checked on every frame, so that the overlay also goes while it waits for a touch or a timer.
  stage.enter_frame.connect(life(), [this](platform::milliseconds) {
    if (is_abandoned()) remove_self();
  });
}

// Step 1 is t_data_[0]; a number outside the list gives null, by which show_step() knows the end.
// Live actions and button listeners keep pointers and references into t_data_, so it must not
// change while the tutorial runs.
const tutorial_step* mod_tutorial::get_step_data(int step) const {
  return step >= 1 && step <= std::ssize(t_data_) ? &t_data_[step - 1] : nullptr;
}

anchor_record mod_tutorial::get_anchor_info(std::string_view anchor_id) const {
  if (params_.anchor_func && params_.owner.alive()) {
    if (const auto answer = params_.anchor_func(anchor_id)) return *answer;
  }
  const auto on_screen = screen_anchor(anchor_id);
  // A "_screen_" name wins over a node with the same id. An empty or unknown id falls through to
  // the middle of the screen, with the screen's full size.
  if (const tui_node node = get_anchor_obj(anchor_id); node && !on_screen && !anchor_id.empty()) {
    return anchor_of(node);
  }

  const auto [width, height] = stage().content_size();
  const point fraction = on_screen.value_or(point{0.5F, 0.5F});
  return {fraction.x * width, fraction.y * height, width, height};
}

// Reads curr_step_, so the areas of a step can only be resolved while that step is the current
// one.
std::string_view mod_tutorial::or_steps_own(std::string_view anchor_id) const {
  const tutorial_step* step = get_step_data(curr_step_);
  return anchor_id.empty() && step ? step->anchor_id : anchor_id;
}

platform::rect mod_tutorial::resolve(const tutorial_area& area) const {
  const anchor_record anchor = get_anchor_info(or_steps_own(area.anchor_id));
  // A width or height that is not given comes from the anchor: centre (200, 100), size 80 x 40,
  // offset {10, 0} and w 50 give a 50 x 40 rectangle around (210, 100).
  return platform::rect::around(anchor.center() + area.offset,
                                {area.w.value_or(anchor.w), area.h.value_or(anchor.h)});
}

// Showing a step

void mod_tutorial::show_step(std::optional<int> step) {
  clear_group();
  curr_step_ = step.value_or(curr_step_);
  const tutorial_step* data = get_step_data(curr_step_);
  if (!data || is_abandoned()) {
    finish();
    return;
  }

  group_ = add();
  if (tui_.core().flags.simulator) {
    fill_step(*data, creat_mask_snap(data->mask));
  } else {
    // The callback may come later, once the mask's file is written, so the rest of the step waits
    // for it.
    creat_mask_snap2(data->mask, [this, data](display_object& mask) { fill_step(*data, mask); });
  }
}

void mod_tutorial::finish() {
  tui_.core().log.debug("the tutorial has no step", curr_step_);
  is_running_ = false;
  mast_rect_.tui_removeSelf();
  // Bound to life() and not to step_life_, which a later clear_group() would end together with
  // this timer.
  stage().timers().after(leave_time, life(), [this] { remove_self(); });
}

void mod_tutorial::fill_step(const tutorial_step& step, display_object& mask) {
  mask.isHitTestable = true;
  mask.on_touch([this](const platform::touch_event& touch) { return on_mask_touch(touch); });
  mask.on_tap([](const platform::tap_event&) { return true; });

  if (step.tip) show_tip(*step.tip);
  if (step.tip_button) {
    fade_in(place(*step.tip_button, {.protectedms = tip_button_protection}, ok_listener(*step.tip_button)));
  }
  // A pointer only shows the way: a button in its layout leads nowhere.
  for (const tutorial_item& pointer : step.pointers) {
    place(pointer, {.auto_play = forever}, [](const tui_event&) { return false; });
  }
  for (const tutorial_action& action : step.actions) {
    // The rectangles are fixed here; an anchor that moves afterwards does not take them along.
    actions_rt_.push_back({&action, resolve(action.begin), resolve(action.end)});
  }
}

tui_listener mod_tutorial::ok_listener(const tutorial_item& item) {
  // The button of a step that is fading out must not skip the next one.
  return [this, &item, layer = group_.get()](const tui_event& event) {
    if (!event.ended()) return false;
    if (!item.btn_sound.empty()) tui_.core().audio.playSound(item.btn_sound);
    if (event.id() == "btn_action" && layer == group_.get()) click_ok();
    return false;
  };
}

tui_node mod_tutorial::place(const tutorial_item& item, const tui_options& options, tui_listener listener) {
  tui_node layout = tui_.loadtui(group_, item.tui, std::move(listener), options);
  // The position is replaced, whereas the rotation below is added to the layout's own.
  layout.set_position(get_anchor_info(or_steps_own(item.anchor_id)).center() + item.pos);
  if (layout) layout->rotation += item.rotation;
  return layout;
}

void mod_tutorial::show_tip(const tutorial_tip& tip) {
  const tui_node layout = place(tip.item, {.protectedms = tip_protection}, ok_listener(tip.item));
  if (!tip.pop_sound.empty()) tui_.core().audio.playSound(tip.pop_sound);
  if (tip.scale_font) layout.tui_all("lbl_tip").set_scale(*tip.scale_font);
  layout.set_child_text("lbl_tip", tip.txt);
  layout.set_child_visible("btn_action", tip.btn);
  fade_in(layout);
}

// Moving on

bool mod_tutorial::live_action::is_met_by(const platform::touch_event& touch) const {
  const auto leads = [&](const platform::rect& from, const platform::rect& to) {
    return from.contains(touch.start()) && to.contains(touch.position());
  };
  // For a click both areas are the same, so press and release must lie in one rectangle. A drag
  // also counts from end to begin unless single_track is set.
  return leads(begin, end) || (!action->single_track && leads(end, begin));
}

bool mod_tutorial::on_mask_touch(const platform::touch_event& touch) {
  if (actions_rt_.empty() || touch_disable_) return true;
  if (touch.phase == touch_phase::began) tui_.core().log.debug("tutorial touch", touch.x, touch.y);

  const bool is_release = touch.phase == touch_phase::ended;
  if (!already_action_ && (is_release || touch.phase == touch_phase::moved)) {
    const auto met = std::ranges::find_if(actions_rt_, [&](const live_action& each) {
      // A drag is met as soon as the moving finger reaches its target, and stays met if the finger
      // overshoots; other kinds are judged at the release.
      return (is_release || each.action->type == tutorial_action::kind::drag) && each.is_met_by(touch);
    });
    // Points into t_data_ and not into actions_rt_, which do_next_step() empties while accept()
    // still uses the action.
    if (met != actions_rt_.end()) already_action_ = met->action;
  }
  if (is_release && already_action_) accept(*already_action_);
  return true;
}

void mod_tutorial::accept(const tutorial_action& action) {
  // Looked up before do_next_step(), as an empty anchor id would afterwards mean the next step's
  // anchor.
  const tui_node control = get_anchor_obj(or_steps_own(action.begin.anchor_id));
  do_next_step();
  if (action.type == tutorial_action::kind::objclick) {
    control.press();
  } else if (params_.command_func && params_.owner.alive()) {
    params_.command_func(action.cmd, action.cmd_params);
  }
}

void mod_tutorial::click_ok() {
  if (touch_disable_) return;
  tui_.core().log.debug("tutorial ok", curr_step_);
  do_next_step();
}

void mod_tutorial::do_next_step() {
  const tutorial_step* shown = get_step_data(curr_step_);
  // Taken out of group_ first, or clear_group() would remove the layer without a fade. A second
  // call between two steps finds no layer and skips nothing.
  const platform::handle<group> layer = std::exchange(group_, {});
  if (!shown || !layer) return;

  clear_group();
  ++curr_step_;
  stage().transitions().to(*layer, {.time = fade_out_time, .alpha = 0});
  // Bound to the layer's own life, so that showing the next step does not cancel the removal.
  stage().timers().after(leave_time, layer->life(), [layer] { layer->remove_self(); });
  if (shown->wait_time_ms > 0ms) {
    // Set after clear_group(), which would have ended it. A wait of 1000 ms shows the next step
    // after 1200 ms.
    stage().timers().after(shown->wait_time_ms + leave_time, step_life_, [this] { show_step(); });
  } else {
    show_step();
  }
}

void mod_tutorial::clear_group() {
  remove(group_);
  step_life_.renew();
  actions_rt_.clear();
  already_action_ = nullptr;
  // The timer that would reset this after a save has just ended with step_life_, so it must be
  // reset here.
  touch_disable_ = false;
}

}  // namespace quorvane
