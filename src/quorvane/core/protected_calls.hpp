// Callbacks that cross modules run under protection: an exception is logged and the caller goes on.
#pragma once

#include <functional>
#include <string_view>

#include "platform/timers.hpp"
#include "quorvane/core/log.hpp"

namespace quorvane {

class protected_calls {
public:
  using action = std::function<void()>;

  protected_calls(const logger& log, platform::timers& timers) : log_(log), timers_(timers) {}

  /// True when the function was there and returned. A failure's first line names this routine, not the
  /// caller.
  bool scall(const action& function) const;
  /// The same for a callback that takes arguments and may be empty.
  template <class Result, class First, class... Rest, class... Args>
  bool scall(const std::function<Result(First, Rest...)>& function, Args&&... args) const {
    return function && scall([&] { function(std::forward<Args>(args)...); });
  }
  /// 100 ms later.
  void delay_scall(platform::tie life, action function) const;
  /// As scall(), logged under a name. `on_error` runs after a failure, unprotected.
  bool safe_call(std::string_view name, const action& on_error, const action& function) const;

private:
  const logger& log_;
  platform::timers& timers_;
};

}  // namespace quorvane
