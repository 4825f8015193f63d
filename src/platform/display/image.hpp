// Pictures on the screen: a whole file, a frame of a sheet, or a run of frames.
#pragma once

#include <string>

#include "platform/clock.hpp"
#include "platform/display/display_object.hpp"
#include "platform/display/image_sheet.hpp"

namespace platform {

class image : public display_object {
public:
  /// One texel a unit. Without a picture it has no size and draws nothing.
  image(platform::stage& stage, texture_ptr picture);
  /// Its box is the frame's untrimmed size.
  image(platform::stage& stage, sheet_ptr sheet, int frame);

  /// Stretches it to that size, whatever frame it shows.
  void set_size(size extent) { stretched_ = extent; }
  /// False, and no change, when the sheet has no such frame.
  bool set_frame(int number);
  int frame() const { return frame_; }
  const sheet_ptr& sheet() const { return sheet_; }

  rect local_bounds() const override;

protected:
  void draw(painter& with) const override;

private:
  size natural_size() const;

  texture_ptr picture_;
  sheet_ptr sheet_;
  int frame_ = 0;
  std::optional<size> stretched_;
};

struct sprite_sequence {
  std::string name = "default";
  int start = 1;
  int count = 1;
  /// Of one pass over all its frames.
  milliseconds time{100};
  /// 0 repeats without end.
  int loop_count = 0;
  /// Each pass runs forwards and then back.
  bool bounce = false;
};

class sprite : public image {
public:
  sprite(platform::stage& stage, sheet_ptr sheet, sprite_sequence sequence);

  /// Goes on from the frame it shows.
  void play();
  void pause();
  bool is_playing() const { return is_playing_; }
  const sprite_sequence& sequence() const { return sequence_; }

private:
  void show_step(std::int64_t step);

  sprite_sequence sequence_;
  bool is_playing_ = false;
  lifetime playing_;
};

}  // namespace platform
