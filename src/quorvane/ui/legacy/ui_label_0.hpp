// The label of the older layouts: one text, aligned in a box whose top-left corner is the group's origin.
#pragma once

#include <string>

#include "quorvane/ui/labels/ui_label.hpp"

namespace quorvane {

struct label_0_options {
  std::string text;
  std::string font;
  float fontsize = 20;
  platform::text_align halign = platform::text_align::center;
  vertical_align valign = vertical_align::center;
  platform::color color;
  bool wrap = false;
  // Aligns the text in either case; its width is passed on for wrapping only with `wrap`.
  platform::size boxsize;
};

class ui_label_0 final : public platform::group, public text_holder {
public:
  ui_label_0(platform::stage& stage, const label_0_options& options);

  platform::text& label_obj() const { return label_obj_; }
  void setHAlgin(platform::text_align halign);
  void setVAlgin(vertical_align valign);
  // Needed after a change through label_obj() that alters the text's size; the setters for text
  // and alignment call it themselves.
  void updateAlign();

  display_object& object() override { return *this; }
  void setText(std::string_view text) override;
  std::string getText() const override { return label_obj_.value(); }
  // A colour leaves the text's size as it is, so nothing is aligned again.
  void setFillColor(platform::color ink) override { label_obj_.fill = ink; }

private:
  platform::text& label_obj_;
  // Fixed at construction, as no setter changes it.
  platform::size box_;
  platform::text_align halign_;
  vertical_align valign_;
};

}  // namespace quorvane
