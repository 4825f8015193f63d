/*
 * Draws a whole picture or a sheet frame into a box centred on the origin, and plays runs of
 * frames. A sprite computes its frame from the time since play() began instead of counting frames,
 * so a slow frame skips pictures but does not slow the animation. Frame 0 means that no frame is
 * set.
 */
#include "platform/display/image.hpp"

#include <algorithm>

#include "platform/display/painter.hpp"
#include "platform/display/stage.hpp"

namespace platform {

image::image(platform::stage& stage, texture_ptr picture)
    : display_object(stage), picture_(std::move(picture)) {}

image::image(platform::stage& stage, sheet_ptr sheet, int frame)
    : display_object(stage), sheet_(std::move(sheet)) {
  // If the sheet lacks this frame, frame_ stays 0; natural_size() and draw() test for that before
  // they use the sheet.
  set_frame(frame);
}

bool image::set_frame(int number) {
  if (!sheet_ || !sheet_->has_frame(number)) return false;
  frame_ = number;
  return true;
}

size image::natural_size() const {
  if (frame_ != 0) return sheet_->frame(frame_).source;
  if (picture_) {
    return {static_cast<float>(picture_->size().width), static_cast<float>(picture_->size().height)};
  }
  return {};
}

rect image::local_bounds() const {
  return rect::around({}, stretched_ ? *stretched_ : natural_size());
}

void image::draw(painter& with) const {
  const rect box = local_bounds();
  if (picture_) return with.quad(box, fill, picture_);
  if (frame_ == 0 || !sheet_->picture()) return;

  // Trimmed frames keep their place in the untrimmed box. With a source width of 100 stretched to
  // 200, an offset of 10 and an area 50 wide are drawn at 20 from the left edge, 100 wide.
  const auto& [area, source, offset] = sheet_->frame(frame_);
  const float stretch_x = box.width / source.width;
  const float stretch_y = box.height / source.height;
  with.quad({box.left + offset.x * stretch_x, box.top + offset.y * stretch_y, area.width * stretch_x,
             area.height * stretch_y},
            fill, sheet_->picture(), sheet_->uv(frame_));
}

sprite::sprite(platform::stage& stage, sheet_ptr sheet, sprite_sequence sequence)
    : image(stage, std::move(sheet), sequence.start), sequence_(std::move(sequence)) {}

void sprite::play() {
  if (is_playing_ || sequence_.count < 1 || sequence_.time <= milliseconds::zero()) return;
  is_playing_ = true;

  // Resumes from the shown frame: with start 5 and frame 7 the first step is 2. A frame outside
  // the run is clamped to its nearer end.
  const std::int64_t first_step =
      std::clamp<std::int64_t>(std::int64_t{frame()} - sequence_.start, 0, sequence_.count - 1);
  stage().enter_frame.connect(playing_, [this, first_step, began = stage().clock().now()](milliseconds now) {
    // The connection hangs on playing_, not on life(), so a removed sprite has to be ruled out
    // here. With 4 frames in 100 ms, 60 ms gives 240 / 100 = step 2.
    if (!removed()) show_step(first_step + (now - began) * sequence_.count / sequence_.time);
  });
}

void sprite::pause() {
  is_playing_ = false;
  playing_.renew();
}

void sprite::show_step(std::int64_t step) {
  const std::int64_t last = sequence_.count - 1;
  // A bouncing pass does not repeat its ends: 4 frames make 6 steps, 0 1 2 3 2 1, where step 5
  // mirrors to 2 * 3 - 5 = 1. The minimum of 1 avoids a modulo by zero for a single frame.
  const std::int64_t steps_per_pass =
      sequence_.bounce ? std::max<std::int64_t>(1, 2 * last) : sequence_.count;
  std::int64_t index = step % steps_per_pass;
  if (sequence_.loop_count > 0 && step / steps_per_pass >= sequence_.loop_count) {
    index = sequence_.bounce ? 0 : last;
    pause();
  }
  set_frame(static_cast<int>(sequence_.start + (index <= last ? index : 2 * last - index)));
}

}  // namespace platform
