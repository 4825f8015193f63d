// Text fields. On a device a field is the platform's own; in the simulator it is a text on a grey box with a
// keyboard drawn on the screen. Callers need not tell the two apart.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/widgets/text_field.hpp"
#include "quorvane/core/core_context.hpp"
#include "quorvane/ui/labels/text_holder.hpp"

namespace quorvane {

struct text_field_options {
  platform::rect bounds;
  /// The simulator's field starts empty.
  std::string text;
  std::optional<float> size;
  std::string font;
  /// These two are for the simulator's field only.
  platform::color textColor;
  bool wraps = false;
  platform::text_align align = platform::text_align::center;
  bool focusKeyboard = false;

  // For the platform's field only

  bool isMultiLine = false;
  std::string inputType = "default";
  bool isSecure = false;
  std::optional<bool> hasBackground;
  /// By "submitted" the field has given up the keyboard.
  std::function<void(const platform::input_event&)> onInputEvent;
};

/// The keyboard goes with the field.
class text_input : public platform::group, public text_holder {
public:
  using group::group;

  /// Moves the platform's field, by its centre, within this group; in the simulator, the group itself.
  virtual void setPos(platform::point at) = 0;
  virtual platform::point getPos() const = 0;
  /// The platform's field takes the keyboard whatever the flag says.
  virtual void setFocus(bool focused) = 0;

  display_object& object() override { return *this; }
};

std::string_view input_phase_name(platform::input_phase phase);

namespace ui_text {

text_input& newText(const core_context& core, platform::group& parent, const text_field_options& options);

}  // namespace ui_text
}  // namespace quorvane
