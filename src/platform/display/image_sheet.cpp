/*
 * Builds the list of frames of a picture sheet, from JSON records or from a regular grid, and
 * turns a frame's area into texture coordinates. Bad JSON yields no options at all, whereas a grid
 * with an unusable frame size yields an empty list.
 */
#include "platform/display/image_sheet.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace platform {
namespace {

sheet_frame frame_from_json(const nlohmann::json& record) {
  // at() throws when one of the four area keys is missing, which rejects the whole sheet. The
  // source keys are optional and default to an untrimmed frame.
  const auto number = [&](const char* key) { return record.at(key).get<float>(); };
  const rect area{number("x"), number("y"), number("width"), number("height")};
  return {area,
          {record.value("sourceWidth", area.width), record.value("sourceHeight", area.height)},
          {record.value("sourceX", 0.0F), record.value("sourceY", 0.0F)}};
}

}  // namespace

std::optional<sheet_options> sheet_options::from_json(const nlohmann::json& options) {
  try {
    sheet_options result;
    for (const auto& record : options.at("frames")) result.frames.push_back(frame_from_json(record));
    if (result.frames.empty()) return std::nullopt;

    const size content{options.value("sheetContentWidth", 0.0F), options.value("sheetContentHeight", 0.0F)};
    // Both sides must be positive; otherwise uv() measures against the picture's own size.
    if (content.width > 0 && content.height > 0) result.content_size = content;
    return result;
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

sheet_options sheet_options::grid(pixel_size picture, size frame, int count) {
  sheet_options result;
  // The negated form also turns away NaN, and sizes below 1 never reach the divisions.
  if (!(frame.width >= 1 && frame.height >= 1)) return result;

  const int columns = std::max(1, static_cast<int>(picture.width / frame.width));
  const int rows = std::max(1, static_cast<int>(picture.height / frame.height));
  // Frames run row by row, and count is cut to what fits. A 100 x 50 picture with 30 x 25 frames
  // has 3 columns and 2 rows, so i = 4 lies at (30, 25) and the last 10 texels of each row go
  // unused.
  for (int i = 0; i < std::min(count, columns * rows); ++i) {
    const int row = i / columns;
    result.frames.push_back(
        sheet_frame::untrimmed({(i % columns) * frame.width, row * frame.height, frame.width, frame.height}));
  }
  return result;
}

image_sheet::image_sheet(texture_ptr picture, sheet_options options)
    : picture_(std::move(picture)), options_(std::move(options)) {}

rect image_sheet::uv(int number) const {
  if (!picture_) return {};
  // Areas are given in content units, so a picture of twice the resolution works with the same
  // frames: left 25 of a content width of 100 is 0.25 either way.
  const size whole = options_.content_size.value_or(
      size{static_cast<float>(picture_->size().width), static_cast<float>(picture_->size().height)});
  const rect& area = frame(number).area;
  return {area.left / whole.width, area.top / whole.height, area.width / whole.width,
          area.height / whole.height};
}

}  // namespace platform
