/*
 * Shows a connection sign that repeats its animation, then a mark for the outcome, which plays a
 * closing animation and disappears. show() drives both, and reports failure by calling itself when
 * the connecting passes run out.
 */
#include "game/connection_overlay.hpp"

#include <utility>

namespace game {

connection_overlay::connection_overlay(platform::stage& stage, quorvane::mgr_tui& tui, int passes)
    : group(stage), layout_(tui.loadtui(*this, "ccb/global_wifi.tui")), passes_(passes) {}

void connection_overlay::show(connection_state state) {
  if (const auto spinner = layout_.tui_all("conn")) spinner->rotation = 0;
  layout_.cancel();

  // The previous state decides whether a result is drawn: one that comes when nothing was
  // connecting, such as a success after the passes ran out, just hides the layout.
  const bool was_connecting = std::exchange(is_connecting_, state == connection_state::connecting);
  layout_.set_child_visible("lay_main", is_connecting_ || was_connecting);
  if (is_connecting_) {
    show_mark(state);
    layout_.play("connecting", passes_,
                 quorvane::on_completed(life(), [this] { show(connection_state::failed); }));
  } else if (was_connecting) {
    show_mark(state);
    layout_.play("hide", 1,
                 quorvane::on_completed(life(), [this] { layout_.set_child_visible("lay_main", false); }));
  }
}

void connection_overlay::show_mark(connection_state state) {
  layout_.set_child_visible("mark_bg", state != connection_state::connecting);
  layout_.set_child_visible("mark_success", state == connection_state::success);
  layout_.set_child_visible("mark_failed", state == connection_state::failed);
}

}  // namespace game
