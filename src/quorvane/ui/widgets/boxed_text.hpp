// A text that keeps its place in a box, and the same with a one-unit shadow all around it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/display/group.hpp"
#include "platform/display/text.hpp"
#include "quorvane/ui/labels/text_holder.hpp"

namespace quorvane {

/// The font of the widgets that are not given one.
inline constexpr std::string_view widget_font = "AmericanTypewriter-Bold";

struct boxed_text_options {
  platform::rect bounds;
  std::string text;
  float size = 20;
  std::string font{widget_font};
  platform::color textColor;
  platform::text_align align = platform::text_align::center;
  /// The lines wrap in the box, and start at its left.
  bool multiline = false;
  /// Gives the label a shadow.
  std::optional<platform::color> shadowColor;
};

class boxed_text final : public platform::group, public text_holder {
public:
  boxed_text(platform::stage& stage, const boxed_text_options& options);

  platform::text& obj() const { return obj_; }
  void updateAlign();

  display_object& object() override { return *this; }
  void setText(std::string_view text) override;
  std::string getText() const override { return obj_.value(); }
  void setFillColor(platform::color ink) override { obj_.fill = ink; }

private:
  platform::text& obj_;
  platform::rect bounds_;
  platform::text_align align_;
};

class shadowed_text final : public platform::group, public text_holder {
public:
  shadowed_text(platform::stage& stage, const boxed_text_options& options, platform::color shadow_color);

  void updateAlign();

  display_object& object() override { return *this; }
  void setText(std::string_view text) override;
  std::string getText() const override { return texts_.back()->getText(); }
  void setFillColor(platform::color ink) override { texts_.back()->setFillColor(ink); }

private:
  /// The shadows, and last the text itself.
  std::vector<boxed_text*> texts_;
};

namespace ui_text {

text_holder& newLabel(platform::group& parent, const boxed_text_options& options);

}  // namespace ui_text
}  // namespace quorvane
