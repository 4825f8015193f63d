/*
 * Slides the goal banner in, holds it and slides it out, with one timeline_ used for both
 * directions. Both a tap and the end of the rest lead to leave(), which reports to the opener once
 * the banner is out.
 */
#include "game/screen/popups/pop_level_start.hpp"

#include "game/info_game.hpp"
#include "game/screen/cls_challenge.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using platform::easing;
using quorvane::track;

constexpr auto slide_time = 750ms;
constexpr auto rest_time = 1500ms;

}  // namespace

void pop_level_start::on_create(const platform::scene_event& event) {
  params_ = app::record_of<goal_banner_params>(event);
  layout_ = context_.tui.loadtui(view(), "ccb/pop_level_start.tui");
  // Waits one stage height off at negative y, from where on_enter() slides it to 0.
  layout_.set_position({0, -stage().content_size().height});
  if (layout_) {
    layout_->on_touch([this](const platform::touch_event& touch) {
      // Taps count only once the slide in has ended, because leave() starts its own slide from 0.
      if (takes_taps_ && touch.phase == platform::touch_phase::ended) leave();
      return true;
    });
  }

  if (const auto level = context_.info.get_level_data(params_.level)) {
    layout_.set_child_text("lbl_title", context_.lang.getString("txt_pop_level_desc", level->moves_limited));
  }
  cls_challenge(context_, {.level = params_.level, .challenge_view = layout_.tui_all("challenge_view")})
      .show(name);
}

void pop_level_start::on_enter(const platform::scene_event&) {
  context_.audio.playSound("pop");
  timeline_ = quorvane::c_timeline(*this);
  timeline_.add_obj_ani(layout_, {track::y({{0ms, layout_.position().y}, {slide_time, 0, easing::outBack}})});
  timeline_.add_call(slide_time, [this] { takes_taps_ = true; });
  // An empty call at 750 + 1500 = 2250 ms keeps the timeline running through the rest, so
  // completion does not follow the slide directly.
  timeline_.add_call(slide_time + rest_time);
  timeline_.play(1, quorvane::on_completed(life(), [this] { leave(); }));
}

void pop_level_start::leave() {
  takes_taps_ = false;
  // After an early tap the entrance timeline is still resting; its completion must not call
  // leave() again.
  timeline_.cancel();
  context_.audio.playSound("pop");

  timeline_ = quorvane::c_timeline(*this);
  timeline_.add_obj_ani(layout_,
                        {track::y({{0ms, 0}, {slide_time, -stage().content_size().height, easing::inBack}})});
  timeline_.play(1, quorvane::on_completed(life(), [this] {
                   context_.calls.scall(params_.callback_when_click_go);
                   context_.popups.hide(*this);
                 }));
}

}  // namespace game
