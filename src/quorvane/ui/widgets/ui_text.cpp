/*
 * Creates text fields behind the text_input interface, choosing the kind by the simulator flag. On
 * a device, native_input wraps the platform's field: native_options translates the options once,
 * and the field's input events then run through a handler that deals with the keyboard before it
 * tells the owner.
 */
#include "quorvane/ui/widgets/ui_text.hpp"

#include <array>
#include <cstdlib>

#include "quorvane/ui/widgets/simulator_input.hpp"

namespace quorvane {
namespace {

using platform::input_phase;

constexpr float usual_font_size = 20;
/// Screen pixels per content unit, above which the platform's fields need twice the font size.
constexpr float high_density = 2;
// Apple systems up to this major version get a field without a background, unless the options ask
// for one.
constexpr long last_system_without_background = 4;

platform::text_field_options native_options(const core_context& core, const text_field_options& options) {
  const bool is_dense = !core.device.is_android() && core.runtime.stage.pixel_scale > high_density;
  // A given size is halved and the usual one is not, and a dense screen doubles either: 30 becomes
  // 15 or 30, and no size becomes 20 or 40.
  const float font_size = options.size ? *options.size / 2 : usual_font_size;
  // strtol stops at the first dot, so "9.3.1" gives 9; a version that does not start with a number
  // gives 0.
  const long system = std::strtol(core.runtime.device.platform_version.c_str(), nullptr, 10);
  return {.extent = {options.bounds.width, options.bounds.height},
          .font = options.font.empty() ? "AmericanTypewriter" : options.font,
          .font_size = is_dense ? font_size * 2 : font_size,
          .align = options.align,
          .multi_line = options.isMultiLine,
          .secure = options.isSecure,
          .has_background = options.hasBackground.value_or(!core.device.is_apple() ||
                                                           system > last_system_without_background),
          .input_type = options.inputType};
}

class native_input final : public text_input {
public:
  native_input(platform::stage& stage, const core_context& core, const text_field_options& options)
      : text_input(stage), field_(add<platform::text_field>(native_options(core, options))) {
    field_.set_position(options.bounds.center());
    field_.set_text(options.text);
    // The listener is copied into the handler, because the options are only borrowed for the
    // constructor. On submission the keyboard focus is dropped before the listener hears of it.
    field_.user_input.connect(life(),
                              [&stage, tell = options.onInputEvent](const platform::input_event& event) {
                                if (event.phase == input_phase::submitted) stage.set_keyboard_focus(nullptr);
                                if (tell) tell(event);
                              });
    if (options.focusKeyboard) field_.take_focus();
  }

  void setPos(platform::point at) override { field_.set_position(at); }
  platform::point getPos() const override { return field_.position(); }
  void setFocus(bool /*focused*/) override { field_.take_focus(); }
  void setText(std::string_view text) override { field_.set_text(std::string(text)); }
  std::string getText() const override { return field_.value(); }
  void setFillColor(platform::color ink) override { field_.set_text_color(ink); }

private:
  platform::text_field& field_;
};

}  // namespace

std::string_view input_phase_name(input_phase phase) {
  // The names are looked up by the phase's number, so their order must match that of the
  // enumerators. A value past the fourth makes at() throw.
  constexpr std::array<std::string_view, 4> names{"begin", "editing", "submitted", "ended"};
  return names.at(static_cast<std::size_t>(phase));
}

text_input& ui_text::newText(const core_context& core, platform::group& parent,
                             const text_field_options& options) {
  if (core.flags.simulator) return parent.add<simulator_input>(options);
  return parent.add<native_input>(core, options);
}

}  // namespace quorvane
