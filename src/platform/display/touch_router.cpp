#include "platform/display/touch_router.hpp"

namespace platform {
namespace {

using receiver_list = std::vector<handle<display_object>>;

/// True when the object or one of its descendants lies under the point, which is in its parent's space.
bool collect(display_object& object, point at, receiver_list& receivers) {
  if (!(object.isVisible && object.alpha > 0) && !object.isHitTestable) return false;
  const transform placement = object.local_transform();
  if (!placement.invertible()) return false;
  const point local = placement.inverse().apply(at);

  bool hit = false;
  if (group* parent = object.as_group()) {
    if (const auto box = parent->clip_box(); box && !box->contains(local)) return false;
    for (std::size_t i = parent->child_count(); i-- > 0;) {
      hit = collect(parent->child(i), local, receivers) || hit;
    }
    hit = hit || (parent->is_solid() && parent->local_bounds().contains(local));
  } else {
    const rect box = object.local_bounds();
    hit = !box.empty() && box.contains(local);
  }
  if (hit) receivers.emplace_back(object);
  return hit;
}

}  // namespace

receiver_list touch_router::receivers_at(group& top, point at) {
  receiver_list receivers;
  collect(top, at, receivers);
  return receivers;
}

void touch_router::route(group& top, touch_phase phase, point at) {
  if (phase == touch_phase::began) {
    if (is_down_) route(top, touch_phase::cancelled, at);
    start_ = at;
    may_tap_ = true;
    is_interrupted_ = false;
    focus_ = nullptr;
  } else if (!is_down_) {
    return;
  } else if (is_interrupted_) {
    phase = touch_phase::cancelled;
  }
  const touch_event event{phase, at.x, at.y, start_.x, start_.y};
  is_down_ = !event.is_over();
  may_tap_ = may_tap_ && length(at - start_) <= tap_slop;
  const bool taps = may_tap_ && phase == touch_phase::ended;

  if (phase == touch_phase::moved) offer_to_ancestors(event);
  // Found before anyone reacts, so that a tap does not land on the popup which its own touch opened.
  const receiver_list under = focus_ && !taps ? receiver_list() : receivers_at(top, at);
  receiver_list tap_listeners = taps ? under : receiver_list();
  std::erase_if(tap_listeners, [](const auto& each) { return each->tapped.size() == 0; });
  deliver(focus_ ? receiver_list{focus_} : under, event);
  if (!event.is_over()) return;

  focus_ = nullptr;
  first_handler_ = nullptr;
  for (const auto& each : tap_listeners) {
    // One that the touch has removed, such as an alert's button, still keeps the tap from what it covered.
    if (!each || each->dispatch(tap_event{at.x, at.y})) return;
  }
}

void touch_router::deliver(const receiver_list& receivers, const touch_event& event) {
  for (const auto& each : receivers) {
    if (!each || !each->dispatch(event)) continue;
    if (event.phase == touch_phase::began) first_handler_ = each;
    return;
  }
}

void touch_router::offer_to_ancestors(const touch_event& event) {
  const handle<display_object> loser = first_handler_;
  if (!loser) return;
  for (group* ancestor = loser->parent(); ancestor; ancestor = ancestor->parent()) {
    if (!ancestor->intercepts(event)) continue;

    const handle<display_object> winner = ancestor;
    touch_event cancellation = event;
    cancellation.phase = touch_phase::cancelled;
    if (loser) loser->dispatch(cancellation);
    focus_ = winner;
    first_handler_ = winner;
    return;
  }
}

void touch_router::route_wheel(group& top, point at, float notches_up) {
  for (const auto& each : receivers_at(top, at)) {
    if (!each) continue;
    // Whatever listens to touches stands in the wheel's way too, unless it lies in something that scrolls.
    if (each->touched.size() == 0) continue;
    for (display_object* asked = each.get(); asked; asked = asked->parent()) {
      if (group* scroller = asked->as_group(); scroller && scroller->on_wheel(notches_up)) return;
    }
    return;
  }
}

}  // namespace platform
