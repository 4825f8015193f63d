// Transitions move a display object's properties to new values over a time. They end with the object.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/clock.hpp"
#include "platform/easing.hpp"
#include "platform/lifetime.hpp"

namespace platform {

class display_object;
struct transition_state;

struct transition_params {
  milliseconds time{500};
  milliseconds delay{0};
  easing transition = easing::linear;
  /// The values are steps from where the object is, not places.
  bool delta = false;

  std::optional<float> x;
  std::optional<float> y;
  std::optional<float> xScale;
  std::optional<float> yScale;
  std::optional<float> rotation;
  std::optional<float> alpha;

  /// Neither is called inside to() or from(), nor after a cancel or the object's removal.
  std::function<void()> onStart;
  std::function<void()> onComplete;
};

/// Gives the object the values of the parameters at once.
void apply_values(display_object& target, const transition_params& params);

/// Dropping the handle leaves the transition running; an empty handle does nothing.
class tween {
public:
  tween() = default;

  /// Leaves the object where it is.
  void cancel();
  bool running() const;

private:
  friend class transitions;
  explicit tween(std::weak_ptr<transition_state> state) : state_(std::move(state)) {}

  std::weak_ptr<transition_state> state_;
};

class transitions {
public:
  explicit transitions(const clock& time) : clock_(time) {}

  /// Starts from the values that the object has when the delay is over.
  tween to(display_object& target, transition_params params);
  /// As above, for callbacks whose owner may go before the object does.
  tween to(display_object& target, tie life, transition_params params);
  /// Gives the object the values at once, and moves it back to where it was.
  tween from(display_object& target, const transition_params& params);

  /// Cancels every transition of the object.
  void cancel(const display_object& target);
  std::size_t running_count() const;

  /// The runtime calls this once a frame.
  void update();

private:
  const clock& clock_;
  std::vector<std::shared_ptr<transition_state>> running_;
};

}  // namespace platform
