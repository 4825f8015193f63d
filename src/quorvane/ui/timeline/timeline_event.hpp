// How a timeline, or a layout's sequence, tells its owner that it has ended.
#pragma once

#include <functional>

#include "platform/lifetime.hpp"

namespace quorvane {

enum class timeline_event { completed, canceled };

using timeline_callback = std::function<void(timeline_event)>;

/// The loop count that never ends.
inline constexpr int forever = 0;

/// A callback that acts on "completed" only, and only while the lifetime lasts.
timeline_callback on_completed(platform::tie life, std::function<void()> action);

}  // namespace quorvane
