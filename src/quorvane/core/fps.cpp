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
  explicit overlay(platform::stage& stage) : group(stage) {
    x = stage.content_size().width / 2;
    add<platform::rectangle>(platform::rect{-50, 0, 175, 70}, platform::color::black(0.7F));
    memory_ = &add_line({.text = "0/10", .font_size = 15}, 2);
    textures_ = &add_line({.text = "0/10", .font_size = 15}, 21);
    rate_ = &add_line({.text = "0", .font = "AmericanTypewriter", .font_size = 20}, 41);
    stage.enter_frame.connect(life(), [this](platform::milliseconds now) { update(now); });
  }

private:
  platform::text& add_line(platform::text_options options, float top) {
    auto& line = add<platform::text>(std::move(options));
    line.anchorY = 0;
    line.set_position({30, top});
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

  platform::text* memory_;
  platform::text* textures_;
  platform::text* rate_;
  std::deque<std::int64_t> rates_;
  platform::milliseconds previous_frame_{0};
};

}  // namespace

platform::group& fps::show() {
  if (!overlay_) overlay_ = stage_.root().add<overlay>();
  return *overlay_;
}

}  // namespace quorvane
