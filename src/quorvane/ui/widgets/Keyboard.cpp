/*
 * Draws a keyboard with a layout of letters and one of symbols, shows one of them at a time, and
 * edits a text with it. A touch that ends on a registered target runs edit(), which copies the
 * input's text into buffer_ and slides the panel in. Each key then goes to press(), which switches
 * the layout or the shift state, or else changes buffer_ and writes it to input_. Hiding only
 * slides and fades the panel: the input stays bound and the buffer keeps its text.
 */
#include "quorvane/ui/widgets/Keyboard.hpp"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "platform/display/stage.hpp"
#include "platform/display/text.hpp"
#include "platform/utf8_text.hpp"
#include "quorvane/core/text_utils.hpp"
#include "quorvane/ui/labels/text_holder.hpp"

namespace quorvane {
namespace {

using key = Keyboard::key;
using enum Keyboard::keyaction;

constexpr float spacing = 5;
// Must match the number of rows in letter_rows() and symbol_rows(), as the height of a key is
// worked out from it.
constexpr int row_count = 4;
constexpr platform::milliseconds slide_time{200};
constexpr auto panel_grey = platform::color::from_bytes(100, 100, 100);
constexpr auto key_grey = platform::color::from_bytes(180, 180, 180);
constexpr auto shifted_green = platform::color::from_bytes(100, 200, 100);

/// One key for each character.
std::vector<key> typing_keys(std::string_view characters, float wp = 10) {
  std::vector<key> keys;
  keys.reserve(characters.size());
  // Cuts byte by byte, so only characters of one byte may be passed. The labels are views, so the
  // characters must outlive the keys.
  for (std::size_t i = 0; i < characters.size(); ++i) keys.push_back({characters.substr(i, 1), wp});
  return keys;
}

std::vector<key> bottom_row(const key& other_layout) {
  // The widths of a full row add up to 100, here 24 + 52 + 24.
  return {other_layout, {"space", 52, type, " ", true, 12}, {"enter", 24, enter, {}, true, 12}};
}

std::vector<std::vector<key>> letter_rows() {
  auto third = typing_keys("zxcvbnm");
  third.insert(third.begin(), {"↑", 15, shift});
  third.push_back({"←", 15, backspace});
  return {typing_keys("qwertyuiop"), typing_keys("asdfghjkl"), third,
          bottom_row({".?123", 24, symbols, {}, true, 12})};
}

std::vector<std::vector<key>> symbol_rows() {
  auto third = typing_keys("#.,?!'", 14);
  third.push_back({"←", 16, backspace});
  return {typing_keys("1234567890"), typing_keys("-/:;()$&@\""), third,
          bottom_row({"ABC", 24, alphas, {}, false, 12})};
}

std::string in_case(std::string_view text, bool capitals) {
  std::string result = to_lower(text);
  if (capitals) {
    // Taken as unsigned char, because toupper() is undefined for negative values other than EOF.
    std::ranges::transform(result, result.begin(), [](unsigned char each) { return std::toupper(each); });
  }
  return result;
}

/// The system font has no arrows, so those of the shift and backspace keys are drawn.
platform::display_object& add_caption(platform::group& holder, const key& drawn, const std::string& font) {
  constexpr auto ink = platform::color::black();
  if (drawn.action != shift && drawn.action != backspace) {
    return holder.add<platform::text>(
        platform::text_options{.text = in_case(drawn.label, !drawn.drawLowerCase),
                               .font = font,
                               .font_size = drawn.size,
                               .fill = ink});
  }
  constexpr float stroke_width = 2;
  const float half = drawn.size / 2;
  auto& arrow = holder.add();
  arrow.add<platform::line>(std::vector<platform::point>{{0, half}, {0, -half}}, ink, stroke_width);
  arrow.add<platform::line>(std::vector<platform::point>{{-half, 0}, {0, -half}, {half, 0}}, ink,
                            stroke_width);
  // The arrow is drawn pointing up, as y grows downwards; a quarter turn back makes it point left.
  arrow.rotation = drawn.action == backspace ? -90 : 0;
  return arrow;
}

void on_touch_end(platform::display_object& target, platform::tie life, std::function<void()> action) {
  // The target may outlive the keyboard, so the connection is tied to the life that is passed in.
  // Every phase is answered with true, though only the end of a touch acts.
  target.touched.connect(std::move(life), [action = std::move(action)](const platform::touch_event& touch) {
    if (touch.phase == platform::touch_phase::ended) action();
    return true;
  });
}

}  // namespace

Keyboard::Keyboard(platform::stage& stage, keyboard_options options)
    : group(stage), options_(std::move(options)) {
  const platform::size screen = stage.content_size();
  // On a screen 640 high the panel starts at 374 and is 266 high.
  const float top = 3 * screen.height / 5 - 2 * spacing;
  const platform::rect panel{0, top, screen.width, screen.height - top};
  add<platform::rectangle>(panel, panel_grey);

  const auto inner =
      platform::rect::around(panel.center(), {panel.width - 2 * spacing, panel.height - 2 * spacing});
  letters_ = &draw_layout(letter_rows(), inner);
  symbols_ = &draw_layout(symbol_rows(), inner);
  show_symbols(false);
  // Starts where hide() slides to, half a screen down and clear, so the first show() moves like
  // later ones.
  y = screen.height / 2;
  alpha = 0;
}

platform::group& Keyboard::draw_layout(const key_rows& rows, const platform::rect& inner) {
  group& layout = add();
  // An inner height of 246 gives keys of 246 / 4 - 10 = 51.5.
  const float key_height = inner.height / row_count - 2 * spacing;
  float top = inner.top + spacing;
  for (const auto& row : rows) {
    float row_percent = 0;
    for (const key& each : row) row_percent += each.wp;
    // Centres the row. The 200 turns per cent into a fraction and halves it: the nine keys of
    // "asdfghjkl" take 90 per cent and leave 5 on either side.
    float left = inner.center().x - inner.width * row_percent / 200;
    for (const key& each : row) {
      const float room = inner.width * each.wp / 100;
      draw_key(layout, each, {left + spacing, top, room - 2 * spacing, key_height});
      left += room;
    }
    top += key_height + spacing;
  }
  return layout;
}

void Keyboard::draw_key(group& into, const key& drawn, const platform::rect& box) {
  constexpr float corner_radius = 3;
  group& holder = into.add();
  holder.id = fmt::format("key_{}", drawn.label);
  auto& background = holder.add<platform::rectangle>(box, key_grey, corner_radius);
  // Only the letters have a shift key, so one pointer is enough; press() relies on it being set.
  if (drawn.action == shift) shift_key_ = &background;
  add_caption(holder, drawn, options_.font).set_position(box.center());
  // The key is copied into the handler, since the rows it comes from are temporary.
  on_touch_end(holder, life(), [this, drawn] { press(drawn); });
}

void Keyboard::press(const key& pressed) {
  // Keys that change only the keyboard return early; the others go on to write the buffer into the
  // input.
  switch (pressed.action) {
    case alphas:
    case symbols: show_symbols(pressed.action == symbols); return;
    case shift:
      // Stays on until shift is pressed again, not just for one letter.
      isShifted_ = !isShifted_;
      shift_key_->fill = isShifted_ ? shifted_green : key_grey;
      return;
    // Drops a whole UTF-8 character, which may be several bytes.
    case backspace: buffer_.resize(platform::without_last_character(buffer_).size()); break;
    // onHide runs inside hide(), before the write below, so a buffer that it changes is what the
    // input receives.
    case enter: hide(); break;
    case type: buffer_ += in_case(pressed.input.empty() ? pressed.label : pressed.input, isShifted_); break;
  }
  input_.setText(buffer_);
}

void Keyboard::show_symbols(bool shown) {
  letters_->isVisible = !shown;
  symbols_->isVisible = shown;
}

void Keyboard::registerInput(display_object& target, const tui_node& input) {
  input_ = input;
  // Each target keeps its own copy of its input, so several can share the keyboard; the one
  // touched last is bound.
  on_touch_end(target, life(), [this, input] { edit(input); });
}

// The input already shows every key that was pressed, and a text that its owner has set since must stay.
void Keyboard::edit(const tui_node& input) {
  // Emptied first, so that an input that is no text_holder leaves nothing bound and the keyboard
  // is not shown. For this reason input_ itself must not be passed in.
  input_ = {};
  buffer_.clear();
  if (!input.as<text_holder>()) return;
  input_ = input;
  buffer_ = input.getText();
  show();
}

void Keyboard::show() {
  slide(0, 1);
  if (options_.onShow) options_.onShow(*this);
}

void Keyboard::hide() {
  if (options_.onHide) options_.onHide(*this);
  slide(stage().content_size().height / 2, 0);
}

void Keyboard::slide(float to_y, float to_alpha) {
  stage().transitions().to(*this, {.time = slide_time, .y = to_y, .alpha = to_alpha});
}

std::string Keyboard::toString() const {
  return fmt::format("Keyboard [isShifted={}]", isShifted_);
}

}  // namespace quorvane
