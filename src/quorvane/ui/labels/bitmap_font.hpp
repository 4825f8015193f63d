// A bitmap font: glyphs on one picture, as a descriptor in the BMFont text format lists them.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/display/image_sheet.hpp"

namespace quorvane {

struct bitmap_font {
  struct glyph {
    platform::rect area;
    platform::point offset;
    float xadvance = 0;
  };

  /// Everything but the sheet, which takes the page's picture.
  static bitmap_font parse(std::string_view descriptor);

  /// The character's frame of the sheet, from 1.
  std::optional<int> sheetIndexForChar(char32_t code) const;
  float kerning(char32_t first, char32_t second) const;

  std::string face;
  float lineHeight = 0;
  float base = 0;
  /// The picture's file, beside the descriptor.
  std::string page;
  std::vector<glyph> frames;
  std::unordered_map<char32_t, int> mapping;
  std::map<std::pair<char32_t, char32_t>, float> kernings;
  platform::sheet_ptr sheet;
};

using bitmap_font_ptr = std::shared_ptr<const bitmap_font>;

}  // namespace quorvane
