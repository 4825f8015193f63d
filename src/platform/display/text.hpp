// TrueType text. It is rasterised for the size at which it reaches the screen, so it stays sharp.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/display_object.hpp"

namespace platform {

enum class text_align { left, center, right };

struct emboss_colors {
  color highlight;
  color shadow;
};

struct text_options {
  std::string text;
  /// See assets::font().
  std::string font;
  float font_size = 20;
  /// With a width the lines wrap and are aligned within it; with a height they start at the top of it.
  /// Otherwise the box is as large as the lines.
  float width = 0;
  float height = 0;
  text_align align = text_align::left;
  color fill;
  std::optional<emboss_colors> emboss;
};

class text : public display_object {
public:
  text(platform::stage& stage, text_options options);

  const std::string& value() const { return options_.text; }
  /// Bytes that are not UTF-8 are shown as replacement characters.
  void set_text(std::string value);
  void set_font(std::string font, float font_size);

  std::size_t line_count() const { return lines_.size(); }
  /// The room that the lines themselves take, whatever the box is.
  size text_size() const;
  /// Where the last line ends, at its middle height, in the object's own space.
  point end_of_text() const;

  rect local_bounds() const override;

protected:
  void draw(painter& with) const override;

private:
  struct text_line {
    std::string text;
    float width = 0;
    mutable texture_ptr picture;
  };

  void lay_out();
  void rasterise(float scale) const;
  point line_origin(std::size_t index) const;
  void draw_lines(painter& with, point offset, color ink) const;

  text_options options_;
  typeface* face_ = nullptr;
  float line_height_ = 0;
  std::vector<text_line> lines_;
  mutable int pixel_size_ = 0;
};

}  // namespace platform
