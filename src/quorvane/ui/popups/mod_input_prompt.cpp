/*
 * Builds a panel, a text field and two buttons, and reports the answer only when the popup has
 * finished closing. Releasing a button calls close(), which keeps the answer and the text and asks
 * the manager to hide the popup. The manager's later did_exit event brings control to
 * on_did_exit(), which runs the matching callback.
 */
#include "quorvane/ui/popups/mod_input_prompt.hpp"

#include <utility>

#include "platform/display/shapes.hpp"
#include "platform/widgets/push_button.hpp"
#include "quorvane/ui/widgets/boxed_text.hpp"

namespace quorvane {
namespace {

using platform::color;
using platform::point;

constexpr platform::size panel_size{550, 340};
/// Leaves the lower part of the screen to the keyboard.
constexpr float panel_lift = 140;
constexpr float corner_radius = 12;
constexpr float border_width = 5;

// From the panel's top-left corner
constexpr float title_y = 40;
constexpr float message_y = 100;
// The width of 550 - 60 = 490 leaves 30 on either side. It is also the widest that the title and
// message may be.
constexpr platform::rect field_box{30, 150, panel_size.width - 60, 60};

constexpr platform::size button_size{240, 80};
// From one button's left edge to the next; with buttons 240 wide the gap is 26.
constexpr float button_pitch = 266;
constexpr float below_buttons = 40;

}  // namespace

void mod_input_prompt::on_create(const platform::scene_event& event) {
  // Without params of this type the prompt opens with empty texts and no callbacks.
  if (const auto* given = event.params_as<input_prompt_params>()) params_ = *given;
  const auto box = platform::rect::around(stage().content_size().center() - point{0, panel_lift}, panel_size);
  add_panel(box);

  inputText_ = ui_text::newText(
      core_, view(),
      {.bounds = {box.left + field_box.left, box.top + field_box.top, field_box.width, field_box.height},
       .size = 40,
       .font = std::string(widget_font),
       .textColor = color::from_bytes(55, 35, 5),
       .align = platform::text_align::left,
       .focusKeyboard = true});

  // Centres the pair: it is 266 + 240 = 506 wide, so it starts 253 left of the middle, 22 inside
  // the panel. Its top is 340 - 40 - 80 = 220 below the panel's top, just under the field, which
  // ends at 210.
  const point first{box.center().x - (button_pitch + button_size.width) / 2,
                    box.bottom() - below_buttons - button_size.height};
  add_button("btn_ok", "Ok", first, answer::ok);
  add_button("btn_cancel", "Cancel", first + point{button_pitch, 0}, answer::cancel);
}

void mod_input_prompt::add_panel(const platform::rect& box) {
  auto& panel = view().add<platform::rectangle>(box, color::from_bytes(16, 35, 85), corner_radius);
  panel.stroke = color::from_bytes(180, 180, 180);
  panel.strokeWidth = border_width;
  panel.alpha = 0.95F;

  const auto add_line = [&](const std::string& text, float font_size, float from_top) {
    auto& line = view().add<platform::text>(platform::text_options{.text = text, .font_size = font_size});
    line.set_position({box.center().x, box.top + from_top});
    // A line that is too long is shrunk to fit, not wrapped: one 980 wide gets a scale of 0.5.
    if (line.width() > field_box.width) line.set_scale(field_box.width / line.width());
  };
  add_line(params_.title, 50, title_y);
  add_line(params_.msg, 40, message_y);
}

void mod_input_prompt::add_button(std::string button_id, std::string label, point top_left, answer given) {
  const platform::rect box{top_left.x, top_left.y, button_size.width, button_size.height};
  const auto look = [this](std::string_view file) {
    return platform::button_look{core_.runtime.assets.picture({core_.files.get_quorvane_image_path(file)})};
  };
  auto& button =
      view().add<platform::push_button>(platform::button_options{.normal = look("input_prompt/btn.png"),
                                                                 .pressed = look("input_prompt/btn_o.png"),
                                                                 .extent = button_size,
                                                                 .label = std::move(label),
                                                                 .font_size = 44,
                                                                 .label_color = color::white(),
                                                                 .pressed_label_color = color::white()});
  button.id = std::move(button_id);
  button.set_position(box.center());
  button.on_event = [this, given](const platform::touch_event& touch) {
    if (touch.phase == platform::touch_phase::ended) close(given);
  };
}

void mod_input_prompt::close(answer given) {
  // Ignores a second press during the fade, so the first answer stands.
  if (is_closing()) return;
  answer_ = given;
  // The text must be read before the field is removed, as on_did_exit() runs when the field is
  // gone.
  if (inputText_) strInputText_ = inputText_->getText();
  remove(inputText_);
  popups_.hide(*this, {.time = platform::milliseconds{10}, .effect = popup_effect::fade});
}

void mod_input_prompt::on_did_exit() {
  // Emptied as it is read, so a second did_exit, which follows a second hide, does not call back
  // again. If something other than a button hid the prompt there is no answer, and neither
  // callback runs.
  const auto given = std::exchange(answer_, std::nullopt);
  if (given == answer::cancel && params_.onCancel) params_.onCancel();
  if (given != answer::ok) return;
  if (params_.onOk) {
    params_.onOk(strInputText_);
  } else {
    core_.log.debug(strInputText_);
  }
}

}  // namespace quorvane
