// A picture cut into frames. Frames are numbered from 1, as in the sheets' descriptors.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/graphics.hpp"

namespace platform {

struct sheet_frame {
  /// Where its pixels lie in the sheet.
  rect area;
  /// The frame's size before its clear margins were trimmed, and where the area lies within that.
  size source;
  point offset;

  static sheet_frame untrimmed(const rect& area) { return {area, {area.width, area.height}, {}}; }
};

struct sheet_options {
  std::vector<sheet_frame> frames;
  /// The sheet's size in the frames' units, when those are not the picture's pixels.
  std::optional<size> content_size;

  /// From {frames: [{x, y, width, height, sourceX, sourceY, sourceWidth, sourceHeight}], sheetContentWidth,
  /// sheetContentHeight}. Nothing when there is no frame or a value has the wrong type.
  static std::optional<sheet_options> from_json(const nlohmann::json& options);
  /// Equal frames, row by row.
  static sheet_options grid(pixel_size picture, size frame, int count);
};

class image_sheet {
public:
  image_sheet(texture_ptr picture, sheet_options options);

  int frame_count() const { return static_cast<int>(options_.frames.size()); }
  bool has_frame(int number) const { return number >= 1 && number <= frame_count(); }
  const sheet_frame& frame(int number) const { return options_.frames.at(number - 1); }
  /// The frame's area as fractions of the picture.
  rect uv(int number) const;

  const texture_ptr& picture() const { return picture_; }
  const sheet_options& options() const { return options_; }

private:
  texture_ptr picture_;
  sheet_options options_;
};

using sheet_ptr = std::shared_ptr<const image_sheet>;

}  // namespace platform
