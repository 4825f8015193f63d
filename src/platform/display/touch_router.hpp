// Leads the one finger's touches, the taps and the mouse wheel to the objects they are meant for.
#pragma once

#include <vector>

#include "platform/display/group.hpp"
#include "platform/input.hpp"

namespace platform {

class touch_router {
public:
  /// How far a finger may wander, in content units, and still tap.
  static constexpr float tap_slop = 14;

  /// The rest of the present touch goes to this object alone, wherever the finger is. Null ends that.
  void set_focus(display_object* object) { focus_ = object; }
  display_object* focus() const { return focus_.get(); }
  bool is_down() const { return is_down_; }
  /// Something has come between the finger and the screen: the present touch is cancelled when it next stirs.
  void interrupt() { is_interrupted_ = is_down_; }

  /// Who would be offered a touch at that point, in order.
  static std::vector<handle<display_object>> receivers_at(group& top, point at);

  void route(group& top, touch_phase phase, point at);
  static void route_wheel(group& top, point at, float notches_up);

private:
  void deliver(const std::vector<handle<display_object>>& receivers, const touch_event& event);
  void offer_to_ancestors(const touch_event& event);

  handle<display_object> focus_;
  /// Whoever handled the touch's beginning.
  handle<display_object> first_handler_;
  point start_;
  bool is_down_ = false;
  bool is_interrupted_ = false;
  bool may_tap_ = false;
};

}  // namespace platform
