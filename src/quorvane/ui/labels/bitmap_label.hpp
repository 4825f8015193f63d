// A text drawn glyph by glyph from a bitmap font, and aligned around its origin.
#pragma once

#include <functional>
#include <string>

#include "quorvane/ui/labels/bitmap_font.hpp"
#include "quorvane/ui/labels/ui_label.hpp"

namespace quorvane {

struct typing_options {
  /// Gets the whole text after every change, and answers what is to be shown.
  std::function<std::string(std::string)> filter;
  /// In bytes. A character that does not fit whole is left out.
  std::size_t max = 32;
};

class bitmap_label final : public platform::group, public text_holder {
public:
  /// "left" starts the lines at the origin, and "top" stands the block on it. Without a font it draws
  /// nothing.
  bitmap_label(platform::stage& stage, bitmap_font_ptr font, std::string text,
               platform::text_align align = platform::text_align::center,
               vertical_align valign = vertical_align::center);

  /// The glyphs.
  group& content_text() const { return content_text_; }

  void setAlign(platform::text_align align);
  void setValign(vertical_align valign);
  void setFont(bitmap_font_ptr font);
  void update_view();
  /// Lets the player type into the label until the keyboard is submitted or lost. `on_done` gets the text.
  void input(std::function<void(const std::string&)> on_done, typing_options options = {});

  display_object& object() override { return *this; }
  void setText(std::string_view text) override;
  std::string getText() const override { return text_; }
  void setFillColor(platform::color ink) override;

private:
  /// Answers the size of the block.
  platform::size draw_glyphs();

  group& content_text_;
  bitmap_font_ptr font_;
  std::string text_;
  platform::text_align align_;
  vertical_align valign_;
};

}  // namespace quorvane
