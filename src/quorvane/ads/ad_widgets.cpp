/*
 * Builds the texts, pictures, buttons and list pages that the ad surfaces consist of. A text is
 * measured with a trial object first, so its label is created with a string and a size that are
 * already settled. Images and buttons share one picture lookup, which goes by name and style. A
 * click handler goes through the press protection, whereas a plain touch-end handler does not. A
 * list page lays a table under a title bar, and each row's end control decides how much room is
 * left for text.
 */
#include "quorvane/ads/ad_widgets.hpp"

#include "platform/utf8_text.hpp"
#include "quorvane/core/nine_sprite.hpp"
#include "quorvane/core/text_utils.hpp"
#include "quorvane/ui/labels/ui_label.hpp"

namespace quorvane {
namespace {

// A factor that is applied once, not a lower limit in points: a text of size 32 is tried again at
// 24, and if that is still too large it loses characters instead.
constexpr float smallest_text = 0.75F;
constexpr float bar_height = 100;
constexpr float line_height = 4;
constexpr float row_gap = 24;
constexpr platform::insets page_insets{100, 100, 100, 100};
constexpr std::string_view heading_outline = "90x44x16x255:stroke_3";

bool fits(const platform::text& label, const platform::rect& box) {
  return label.text_size().height <= box.height && label.text_size().width <= box.width;
}

/// The text and the size at which it keeps to its box.
label_options fitted(platform::stage& stage, const ad_text& wanted) {
  label_options label{
      .fontsize = wanted.font_size, .halign = wanted.align, .color = wanted.ink, .width = wanted.box.width};
  platform::text trial(stage, {.text = wanted.text, .font_size = label.fontsize, .width = label.width});
  if (!fits(trial, wanted.box)) {
    label.fontsize *= smallest_text;
    trial.set_font({}, label.fontsize);
  }
  // Each round cuts the original text, not the last attempt, so the dots do not pile up. "Hello"
  // becomes "Hell...", then "Hel...", and at worst "...", which is kept even if it does not fit.
  // Counting characters instead of bytes keeps a UTF-8 sequence whole, and the trim avoids a space
  // before the dots.
  for (auto count = platform::character_count(wanted.text); count > 0 && !fits(trial, wanted.box); --count) {
    trial.set_text(std::string(trim(platform::first_characters(wanted.text, count - 1))) + "...");
  }
  label.text = trial.value();
  return label;
}

}  // namespace

void add_text(platform::group& parent, const ad_text& wanted) {
  label_options label = fitted(parent.stage(), wanted);
  // An outline that does not parse leaves the label's default stroke in place.
  label.stroke = ui_label::parse_stroke(wanted.outline).value_or(label.stroke);
  ui_label::newLabel(parent, label).object().set_position(wanted.box.center());
}

void on_touch_end(platform::display_object& target, std::function<void()> action) {
  target.swallow_input();
  target.on_touch([action = std::move(action)](const platform::touch_event& event) {
    if (event.phase == platform::touch_phase::ended) action();
    // Every phase counts as handled, though only the end of a touch runs the action.
    return true;
  });
}

platform::texture_ptr ad_widgets::picture(std::string_view name, platform::picture_use use) const {
  return ads_.core.res.picture(ads_.core.files.get_quorvane_image_path(std::string(name) + ".png", style_),
                               use);
}

platform::image& ad_widgets::add_image(platform::group& parent, std::string_view name,
                                       platform::point at) const {
  auto& made = parent.add<platform::image>(picture(name));
  made.set_position(at);
  return made;
}

platform::push_button& ad_widgets::add_button(platform::group& parent, std::string_view name,
                                              platform::point at) const {
  auto& button = parent.add<platform::push_button>(platform::button_options{
      .normal = {.picture = picture(name)}, .pressed = {.picture = picture(std::string(name) + "_o")}});
  button.id = replace_all(name, "/", "_");
  button.set_position(at);
  return button;
}

platform::push_button& ad_widgets::add_corner_button(platform::group& parent, std::string_view name) const {
  // The anchor has to move as well: buttons are otherwise placed by their centre, and a centre on
  // the screen's corner would leave only a quarter of the button visible.
  auto& button = add_button(parent, name, {ads_.stage().content_size().width, 0});
  button.set_anchor(1, 0);
  return button;
}

void ad_widgets::on_click(platform::display_object& target, platform::milliseconds window,
                          std::function<void()> action) const {
  // The handler captures the context and not this object, so a temporary ad_widgets may install
  // it. The context must outlive the target.
  auto listener = ads_.core.presses.protect_press_func(
      window, [&ads = ads_, action = std::move(action)](const platform::touch_event& event) {
        if (event.phase == platform::touch_phase::ended) {
          ads.play_click();
          action();
        }
        return true;
      });
  // A push button takes the listener through on_event; other objects get it as a touch listener.
  if (auto* button = dynamic_cast<platform::push_button*>(&target)) {
    button->on_event = std::move(listener);
  } else {
    target.on_touch(std::move(listener));
  }
}

list_page::list_page(platform::stage& stage, const ad_context& ads, const list_page_options& options)
    : group(stage), widgets_(ads, options.style) {
  const platform::size screen = stage.content_size();
  create_9sprite(*this, {ads.core.files.get_quorvane_image_path("bg_popup_rect.png", options.style)}, screen,
                 page_insets);
  // The rows get what the bar and the footroom leave: 960 high with a footroom of 80 gives a table
  // of 780. The page owns the table as its child, and table_ only points to it.
  table_ = &add<platform::table_view>(
      platform::rect{0, bar_height, screen.width, screen.height - bar_height - options.footroom});

  // One bar height stays free on both sides, which keeps a long title clear of the close button:
  // on a screen 640 wide the title has 440.
  add_text(*this, {.text = options.title,
                   .font_size = options.title_size,
                   .box = {bar_height, 0, screen.width - 2 * bar_height, bar_height},
                   .align = platform::text_align::center,
                   .ink = platform::color::white(),
                   .outline = heading_outline});
  add_line(*this, bar_height + line_height);
  close_ = &widgets_.add_button(*this, options.close, {screen.width - bar_height / 2, bar_height / 2});
}

platform::group& list_page::add_row() {
  auto& row = table_->insert_row(row_height);
  add_line(row, row_height);
  return row;
}

// The control needs its final size before this call and is placed by its centre. In a table 640
// wide, a control of 120 starts at 640 - 30 - 120 = 490 and has its centre at 550. The text room
// then runs from 30 + 96 + 24 = 150 to 490 - 24 = 466, so it is 316 wide and as high as the icon.
platform::rect list_page::put_at_end(platform::display_object& control) const {
  const float control_left = table_->width() - row_margin - control.width();
  control.set_position({control_left + control.width() / 2, row_height / 2});
  const float left = row_margin + app_icon_size + row_gap;
  return {left, icon_place().y - app_icon_size / 2, control_left - row_gap - left, app_icon_size};
}

// `bottom` is the line's lower edge, while an image is placed by its centre, hence the half
// thickness. For a row of 130 the line covers 126 to 130, inside the row.
void list_page::add_line(platform::group& parent, float bottom) const {
  const float across = stage().content_size().width;
  widgets_.add_image(parent, "spr_line", {across / 2, bottom - line_height / 2})
      .set_size({across, line_height});
}

}  // namespace quorvane
