#include "quorvane/core/fps.hpp"

#include <algorithm>
#include <deque>

#include <fmt/core.h>
#include <malloc.h>

#include "platform/display/shapes.hpp"
#include "platform/display/text.hpp"

namespace quorvane {
namespace {

constexpr std::size_t remembered_frames = 30;
constexpr double megabyte = 1024 * 1024;

class overlay : public platform::group {
public:
  overlay(platform::stage& stage, bool newer_conventions)
      : group(stage), newer_conventions_(newer_conventions) {
    x = stage.content_size().width / 2;
    auto& ground = add<platform::rectangle>(platform::rect{-50, 0, 175, 70}, platform::color::black(0.7F));
    if (newer_conventions_) {
      ground.set_anchor(0, 0);
      ground.set_position({-50, 0});
    }
    memory_ = &add_line({.text = "0/10", .font_size = 15}, 2);
    textures_ = &add_line({.text = "0/10", .font_size = 15}, 21);
    rate_ = &add_line({.text = "0", .font = "AmericanTypewriter", .font_size = 20}, 41);
    stage.enter_frame.connect(life(), [this](platform::milliseconds now) { update(now); });
  }

private:
  platform::text& add_line(platform::text_options options, float top) {
    options.fill = newer_conventions_ ? platform::color{1, 1, 1} : platform::color::from_bytes(255, 255, 255);
    auto& line = add<platform::text>(std::move(options));
    if (newer_conventions_) {
      line.anchorY = 0;
      line.set_position({30, top});
    } else {
      // Made by its top left corner, and kept by its centre, the reference point, as the text changes.
      line.set_position({30 + line.width() / 2, top + line.height() / 2});
    }
    return line;
  }

  void update(platform::milliseconds now) {
    rates_.push_back(1000 / std::max<std::int64_t>((now - previous_frame_).count(), 1));
    if (rates_.size() > remembered_frames) rates_.pop_front();
    previous_frame_ = now;

    const auto heap = mallinfo2();
    rate_->set_text(fmt::format("FPS:{}(min:{})", rates_.back(), std::ranges::min(rates_)));
    memory_->set_text(fmt::format("mem: {:.3f} MB", (heap.uordblks + heap.hblkhd) / megabyte));
    textures_->set_text(
        fmt::format("tex: {:.3f} MB", stage().assets().graphics().texture_bytes() / megabyte));
  }

  bool newer_conventions_;
  platform::text* memory_;
  platform::text* textures_;
  platform::text* rate_;
  std::deque<std::int64_t> rates_;
  platform::milliseconds previous_frame_{0};
};

}  // namespace

platform::group& fps::show() {
  if (!overlay_) overlay_ = stage_.root().add<overlay>(flags_.graphic2);
  return *overlay_;
}

}  // namespace quorvane
