/*
 * Keeps one text placed in a box by its two alignments. The constructor and the setters of text
 * and alignment end in updateAlign(), which measures the text afresh and moves it, so a change has
 * to be stored before that call.
 */
#include "quorvane/ui/legacy/ui_label_0.hpp"

namespace quorvane {
namespace {

/// Where the middle of the text lies along one axis. Both kinds of alignment count 0, 1, 2 from the start.
template <class Align>
float middle_of(float text, float box, Align align) {
  // A text 40 wide in a box of 100 has its middle at 20, 50 or 80. In a box of 0, centred text has
  // its middle at 0, on the group's origin.
  return text / 2 + (box - text) * static_cast<float>(align) / 2;
}

}  // namespace

// An empty text is built as a single space. Without wrap the text is given the width 0, and the
// box serves for alignment alone.
ui_label_0::ui_label_0(platform::stage& stage, const label_0_options& options)
    : group(stage),
      label_obj_(add<platform::text>(platform::text_options{.text = options.text.empty() ? " " : options.text,
                                                            .font = options.font,
                                                            .font_size = options.fontsize,
                                                            .width = options.wrap ? options.boxsize.width : 0,
                                                            .align = options.halign,
                                                            .fill = options.color})),
      box_(options.boxsize),
      halign_(options.halign),
      valign_(options.valign) {
  updateAlign();
}

void ui_label_0::setHAlgin(platform::text_align halign) {
  halign_ = halign;
  updateAlign();
}

void ui_label_0::setVAlgin(vertical_align valign) {
  valign_ = valign;
  updateAlign();
}

void ui_label_0::updateAlign() {
  label_obj_.set_position({middle_of(label_obj_.width(), box_.width, halign_),
                           middle_of(label_obj_.height(), box_.height, valign_)});
}

void ui_label_0::setText(std::string_view text) {
  label_obj_.set_text(std::string(text));
  updateAlign();
}

}  // namespace quorvane
