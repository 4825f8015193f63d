// Transition chains: a list of transitions that run one after another. A chain ends with its target.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/display_object.hpp"
#include "platform/transitions.hpp"

namespace common::transitionSP {

struct step {
  /// A time of 0 sets the values at once. The chain takes over `onComplete`.
  platform::transition_params params;
  /// Moved in place of the chain's target.
  std::optional<platform::handle<platform::display_object>> target;
};

struct chain_state;

/// Dropping the handle leaves the chain running; an empty handle does nothing.
struct chain {
  std::weak_ptr<chain_state> state;

  /// The running step's transition, if there is one.
  platform::tween tween() const;
};

/// `to(icon, {{{.time = 0ms, .alpha = 0}}, {{.time = 200ms, .alpha = 1}}})`. A chain that loops never calls
/// `on_done`, and runs only once when none of its steps takes any time.
chain to(platform::display_object& target, std::vector<step> steps, std::function<void()> on_done = {},
         bool loop = false);

/// Leaves the object where it is; the chain goes no further.
void cancel(const chain& running);

}  // namespace common::transitionSP
