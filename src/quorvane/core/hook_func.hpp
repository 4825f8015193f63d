// Wraps a stored callback, so that something else happens before it, after it or in its place.
#pragma once

#include <functional>
#include <utility>

namespace quorvane {

/// From now on a call of `field` is `wrapper(previous, arguments...)`. The previous function may be empty.
template <class Result, class... Args, class Wrapper>
void hook_func(std::function<Result(Args...)>& field, Wrapper wrapper) {
  field = [previous = std::move(field), wrapper = std::move(wrapper)](Args... args) -> Result {
    return wrapper(previous, std::forward<Args>(args)...);
  };
}

}  // namespace quorvane
