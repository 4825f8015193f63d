/*
 * Leads the player through the numbered steps of a JSON file. Each step lays a faint touch area
 * over a control and sets a swinging picture beside it; a finished touch on the area presses the
 * control and brings the next step. A step that is missing or cannot be shown hides the guide. The
 * guide's scene holds the areas, and its lifetime bounds the frame watch and the timer.
 */
#include "quorvane/ui/tutorial/mgr_tutorial.hpp"

#include <fmt/core.h>

#include "platform/display/shapes.hpp"
#include "quorvane/core/veil.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using platform::point;
using platform::touch_phase;

// The time of one way, in or back, so a full swing takes 600ms when calm and 400ms when hurried.
constexpr auto calm_leg_time = 300ms;
/// The pointer hurries for a while after a touch that missed.
constexpr auto hurried_leg_time = 200ms;
constexpr auto hurry_time = 2000ms;
constexpr float nudge_distance = 20;

point half_size(const tui_node& control) {
  return {control->width() / 2, control->height() / 2};
}

// Types 1 and 3 take the control's origin as the centre, and type 2 adds half the size: an 80 by
// 40 control with its origin at (100, 60) gives (140, 80). A type other than 1 to 4 gives nothing,
// which ends the guide.
std::optional<point> hit_center(const tui_node& control, std::string_view adjust_type) {
  const point origin = control->local_to_content({});
  if (adjust_type == "1" || adjust_type == "3") return origin;
  if (adjust_type == "2") return origin + half_size(control);
  if (adjust_type == "4") return origin + control.position() - half_size(control);
  return std::nullopt;
}

/// Which picture points at a target from the side of the screen's centre, and in which direction that lies.
struct pointer_side {
  int picture = 0;
  point away;
};

// The direction leads from the target towards the middle. With a middle of (160, 240), a target at
// (50, 400) gets picture 1 and (1, -1). One exactly in the middle meets the first test and gets
// picture 3.
pointer_side side_for(point target, point middle) {
  if (target.x <= middle.x && target.y <= middle.y) return {3, {1, 1}};
  if (target.x >= middle.x && target.y >= middle.y) return {2, {-1, -1}};
  if (target.x <= middle.x) return {1, {1, -1}};
  return {4, {-1, 1}};
}

}  // namespace

void mgr_tutorial::doGuide(const tui_node& root, std::string_view path, const popup_options& options) {
  // Read before the old guide is hidden, so a file that cannot be read leaves that one running.
  json_value steps = core_.res.readObjfromFile(path);
  if (!steps.has_value()) return;
  hide();
  root_ = root;
  steps_ = std::move(steps);
  next_step_ = 1;
  leg_time_ = calm_leg_time;

  platform::stage& stage = core_.runtime.stage;
  guide_ = stage.root().add<dlgScene>();
  stage.enter_frame.connect(guide_->life(), [this](platform::milliseconds) {
    if (!root_) hide();
  });
  if (options.isModal) add_modal_layer(options.isHidebg);
  // Told before the first step, as that may hide the guide at once, and the scene must hear of the
  // beginning before the end.
  tell_scene(platform::scene_phase::overlay_began);
  registerPause();
  doNextStep();
}

void mgr_tutorial::hide() {
  // Without a guide the scene would be told of an end that had no beginning.
  if (!guide_) return;
  clearRubbish();
  guide_->remove_self();
  tell_scene(platform::scene_phase::overlay_ended);
}

void mgr_tutorial::add_modal_layer(bool is_black) {
  add_veil(guide_->bg(), is_black ? 1 : 0).on_touch([this](const platform::touch_event& touch) {
    if (touch.phase != touch_phase::ended) return true;
    // Takes effect when the next leg starts, as a leg under way keeps its time.
    leg_time_ = hurried_leg_time;
    core_.runtime.timers.after(hurry_time, guide_->life(), [this] { leg_time_ = calm_leg_time; });
    return true;
  });
}

void mgr_tutorial::registerPause() {
  // These controls can be pressed throughout the guide. Their areas stay from step to step, and
  // touching them does not itself move the guide on.
  for (const json_value& control_id : steps_["default"]["support_button"].items()) {
    const tui_node control = root_.tui_all(control_id.text_or());
    if (!control || !guide_) continue;
    add_hit_rect(control->local_to_content({}) + half_size(control), control)
        .on_touch([control](const platform::touch_event&) {
          control.press();
          return true;
        });
  }
}

platform::display_object& mgr_tutorial::add_hit_rect(point center, const tui_node& control) {
  auto& area =
      guide_->add<platform::rectangle>(platform::rect::around(center, {control->width(), control->height()}));
  area.alpha = 0.01F;
  area.swallow_input();
  return area;
}

void mgr_tutorial::doNextStep() {
  if (!guide_) return;
  hit_rect_.tui_removeSelf();
  clearRubbish();

  // Steps are looked up by their number as text, from "1" on, so a gap in the numbers ends the
  // guide.
  const json_value step = steps_[std::to_string(next_step_)];
  const auto control_id = step["id"].text();
  const tui_node control = control_id ? root_.tui_all(*control_id) : tui_node();
  const auto center = control ? hit_center(control, step["adjustType"].text_or()) : std::nullopt;
  if (!center) {
    // A missing step is the normal end and is not logged, nor is a step whose screen has gone.
    if (step.has_value() && root_) core_.log.error("the guide cannot show step", next_step_, step);
    hide();
    return;
  }

  ++next_step_;
  hit_rect_ = add_hit_rect(*center, control);
  hit_rect_->on_touch([this, control](const platform::touch_event& touch) {
    if (touch.phase == touch_phase::ended) recthandle(control);
    return true;
  });
  show_pointer(hit_rect_->content_bounds());
}

void mgr_tutorial::recthandle(const tui_node& control) {
  // A copy of the node, as hit_rect_ may hold another guide's area after the press.
  const tui_node touched = hit_rect_;
  control.press();
  // The control may have ended this guide, or started another.
  if (touched) doNextStep();
}

void mgr_tutorial::show_pointer(const platform::rect& target) {
  platform::stage& stage = core_.runtime.stage;
  const auto [picture, away] = side_for(target.center(), stage.content_size().center());
  pointer_ = core_.res.newImage(stage.root(), fmt::format("images/tutorial/{}.png", picture));

  // Half of both sizes sets the picture diagonally off the target. A 100 by 40 target at (50, 400)
  // and a 60 by 60 picture give a reach of (80, 50), and with the side (1, -1) a rest at (130,
  // 350). The swing then goes to (110, 370), nearer the target.
  const point reach = point{target.width, target.height} * 0.5F + half_size(pointer_);
  const point rest = target.center() + point{away.x * reach.x, away.y * reach.y};
  pointer_.set_position(rest);
  nudge(rest - away * nudge_distance, rest);
}

// Each leg starts the opposite one when it completes, and reads leg_time_ anew.
void mgr_tutorial::nudge(point to, point back) {
  core_.runtime.transitions.to(
      *pointer_,
      {.time = leg_time_, .x = to.x, .y = to.y, .onComplete = [this, to, back] { nudge(back, to); }});
}

void mgr_tutorial::tell_scene(platform::scene_phase phase) const {
  if (platform::scene* below = core_.runtime.scenes.current()) below->send({.phase = phase});
}

}  // namespace quorvane
