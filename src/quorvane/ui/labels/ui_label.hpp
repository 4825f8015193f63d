// Text labels: TrueType text with an outline made of offset copies, and a place within a box.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/group.hpp"
#include "platform/display/text.hpp"
#include "quorvane/ui/labels/text_holder.hpp"

namespace quorvane {

enum class vertical_align { top, center, bottom };

/// One copy of the text, under the text itself.
struct stroke_copy {
  platform::point offset;
  platform::color color;

  friend bool operator==(const stroke_copy&, const stroke_copy&) = default;
};

struct label_options {
  std::string text;
  /// A name or the path of a .ttf file; empty for the system font.
  std::string font;
  float fontsize = 20;
  platform::text_align halign = platform::text_align::left;
  vertical_align valign = vertical_align::top;
  platform::color color;
  bool embossed = false;
  /// Lines wrap at the width, when there is one.
  float width = 0;
  float height = 0;
  std::vector<stroke_copy> stroke;
};

namespace ui_label {

/// From "0x0x0x255:stroke_2" or "255,0,0,255:1,1;2,2|0,0,255,255:-1,-1". Nothing when it is malformed.
std::optional<std::vector<stroke_copy>> parse_stroke(std::string_view description);

/// "fonts/Abc.ttf" is the font "Abc".
std::string font_name(std::string_view font);

/// A plain or embossed label is a text object and is placed by its anchor. An outlined label, and one that
/// is placed lower than the top of its box, is a group centred on its origin.
text_holder& newLabel(platform::group& parent, const label_options& options = {});

}  // namespace ui_label

/// A label at the top, in the middle or at the bottom of a box around the origin.
class boxed_label final : public platform::group, public text_holder {
public:
  boxed_label(platform::stage& stage, const label_options& options);

  text_holder& label_obj() const { return label_; }
  void setVAlign(vertical_align valign);
  void updateAlign();

  display_object& object() override { return *this; }
  void setText(std::string_view text) override;
  std::string getText() const override { return label_.getText(); }
  void setFillColor(platform::color ink) override { label_.setFillColor(ink); }

private:
  text_holder& label_;
  float box_height_;
  vertical_align valign_;
};

}  // namespace quorvane
