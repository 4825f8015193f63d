// Signals: how a lower layer tells a higher one that something happened.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/lifetime.hpp"

namespace platform {

/// Listeners in the order they were connected. A listener may connect others (they first hear the next
/// emission), end its own lifetime or destroy the signal.
template <class Result, class... Args>
class listeners {
public:
  using function = std::function<Result(Args...)>;

  listeners() = default;
  listeners(const listeners&) = delete;
  listeners& operator=(const listeners&) = delete;

  void connect(tie life, function listener) {
    if (!state_) state_ = std::make_shared<state>();
    if (state_->slots.size() == state_->slots.capacity()) state_->sweep();
    state_->slots.push_back(std::make_unique<slot>(slot{std::move(life), std::move(listener)}));
  }

  /// How many listeners are still alive.
  std::size_t size() const {
    std::size_t count = 0;
    if (state_) {
      for (const auto& each : state_->slots) count += each->life.alive() ? 1 : 0;
    }
    return count;
  }

  /// Calls every listener. Where they answer, the result says whether any of them said true.
  Result emit(Args... args) const {
    [[maybe_unused]] bool any = false;
    if (state_) {
      const emission running(state_);
      const auto& slots = running.of->slots;
      for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
        const slot& each = *slots[i];
        if (!each.life.alive()) continue;
        if constexpr (std::is_void_v<Result>) {
          each.call(args...);
        } else {
          any = each.call(args...) || any;
        }
      }
    }
    if constexpr (!std::is_void_v<Result>) return any;
  }

private:
  struct slot {
    tie life;
    function call;
  };

  struct state {
    std::vector<std::unique_ptr<slot>> slots;
    int emissions = 0;

    void sweep() {
      if (emissions > 0) return;
      // What a dead listener captured is destroyed only once the list is whole again.
      std::vector<std::unique_ptr<slot>> dead;
      for (auto& each : slots) {
        if (!each->life.alive()) dead.push_back(std::move(each));
      }
      if (!dead.empty()) std::erase(slots, nullptr);
    }
  };

  struct emission {
    explicit emission(std::shared_ptr<state> running) : of(std::move(running)) { ++of->emissions; }
    ~emission() {
      --of->emissions;
      of->sweep();
    }
    std::shared_ptr<state> of;
  };

  std::shared_ptr<state> state_;
};

template <class... Args>
using signal = listeners<void, Args...>;

/// A signal whose listeners answer whether they handled the event.
template <class... Args>
using handlers = listeners<bool, Args...>;

}  // namespace platform
