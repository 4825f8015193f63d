/*
 * Measures the frames that a driven game produces and shows them in a real window. The host's
 * frame_ended signal leads to show_frame, which splits the time since the last frame into update,
 * pictures and drawing, then sleeps out the rest of the frame. While measure runs its steps these
 * times collect in frames_, and become a row that print_table sums up.
 */
#include "frame_meter.hpp"

#include <algorithm>
#include <thread>
#include <utility>

#include <fmt/core.h>

namespace bench {

frame_meter::frame_meter(platform::headless& host, platform::sdl_graphics& window)
    : host_(host), window_(window) {
  host.frame_ended.connect(life_, [this] { show_frame(); });
}

void frame_meter::measure(std::string name, const std::function<void()>& steps) {
  // Drops frames that were shown between two measurements.
  frames_.clear();
  steps();
  rows_.push_back({std::move(name), std::exchange(frames_, {})});
}

void frame_meter::show_frame() {
  // Gives the time since its previous call, and at first since frame_began_. With a start at 0 and
  // calls at 5 and 7 ms it returns 5, then 2.
  auto lap = [last = frame_began_]() mutable {
    const auto now = clock::now();
    return std::chrono::duration<double, std::milli>(now - std::exchange(last, now)).count();
  };
  frame_times& times = frames_.emplace_back();
  next_.repaint([this](platform::draw_list& list) {
    host_.runtime().stage.paint(list, window_.renderer().output_size());
  });
  const platform::frame_damage damage = platform::damage_between(shown_, next_);
  times.update = lap();
  window_.upload(next_.list());
  times.pictures = lap();
  // An unchanged frame is not presented. The lists swap only after presenting, so shown_ keeps
  // matching the window and the next damage is computed against it.
  if (!damage.none()) {
    window_.present(next_, damage, {});
    std::swap(next_, shown_);
  }
  times.drawing = lap();
  window_.between_frames();
  times.pictures += lap();

  // Pictures are decoded in the background meanwhile, and must get no more time for it than in the game.
  SDL_PumpEvents();
  std::this_thread::sleep_until(frame_began_ + platform::headless::frame_time);
  // Read afresh after the sleep, so neither the wait nor a late frame is charged to the next one.
  frame_began_ = clock::now();
}

void frame_meter::print_table() const {
  fmt::print(
      "| ms | frames | worst own work | (update + pictures) | median frame | 99th percentile | worst frame "
      "|\n");
  fmt::print("|---|--:|--:|--:|--:|--:|--:|\n");
  // Taken by value, because sorting must not reorder the stored rows. With 200 frames the median
  // is at index 100 and the 99th percentile at 198.
  for (auto [name, frames] : rows_) {
    const frame_times worst = std::ranges::max(frames, {}, &frame_times::own);
    std::ranges::sort(frames, {}, &frame_times::whole);
    const std::size_t count = frames.size();
    fmt::print("| {} | {} | {:.1f} | {:.1f} + {:.1f} | {:.1f} | {:.1f} | {:.1f} |\n", name, count,
               worst.own(), worst.update, worst.pictures, frames[count / 2].whole(),
               frames[count * 99 / 100].whole(), frames.back().whole());
  }
  fmt::print("\n");
}

}  // namespace bench
