// Shows each frame of a driven game in a window, at the real frame rate, and times it.
#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/desktop/headless.hpp"
#include "platform/desktop/sdl_graphics.hpp"

namespace bench {

class frame_meter {
public:
  frame_meter(platform::headless& host, platform::sdl_graphics& window);

  /// The frames of `steps` make one row of the table.
  void measure(std::string name, const std::function<void()>& steps);
  void print_table() const;

private:
  using clock = std::chrono::steady_clock;

  /// In milliseconds. The game's own work is the first two.
  struct frame_times {
    /// Input, timers, saving, and building the draw list.
    double update = 0;
    /// Waiting for pictures to be decoded, and uploading them.
    double pictures = 0;
    /// Rasterising and presenting.
    double drawing = 0;

    double own() const { return update + pictures; }
    double whole() const { return own() + drawing; }
  };

  struct row {
    std::string name;
    std::vector<frame_times> frames;
  };

  void show_frame();

  platform::headless& host_;
  platform::sdl_graphics& window_;
  platform::scanned_list next_;
  /// What the window shows.
  platform::scanned_list shown_;
  std::vector<frame_times> frames_;
  std::vector<row> rows_;
  clock::time_point frame_began_ = clock::now();
  platform::lifetime life_;
};

}  // namespace bench
