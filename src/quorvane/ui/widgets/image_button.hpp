// A button with a normal, a pressed and a disabled picture and a caption, all centred on its origin.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <variant>

#include "quorvane/core/core_context.hpp"
#include "quorvane/ui/layout/tui_node.hpp"
#include "quorvane/ui/widgets/boxed_text.hpp"

namespace quorvane {

class image_button;

struct button_event {
  enum class kind { press, release };

  kind phase = kind::press;
  image_button& target;
};

struct image_button_options {
  /// Nothing, a resource name, or an object that the button takes in.
  using look = std::variant<std::monostate, std::string, platform::display_object*>;
  using touch_listener = std::function<bool(const platform::touch_event&)>;

  std::string id;
  platform::point at;
  look normal;
  look over;
  look disabled;
  /// Of the looks that are given by name.
  std::optional<platform::size> extent;
  bool enabled = true;

  std::string text;
  float size = 20;
  std::string font{widget_font};
  platform::color textColor;
  /// The caption wraps in this box.
  platform::size text_box;
  /// How far below the middle the caption stands.
  float offset = 0;

  /// Each answers whether it handled the touch. With the first, the other two are not called.
  std::function<bool(const button_event&)> onEvent;
  touch_listener onPress;
  touch_listener onRelease;
};

/// What all the image buttons of a stage share.
struct image_buttons final : platform::attachment {
  static image_buttons& of(platform::stage& stage);

  /// A button in a drag parent has been pressed.
  platform::signal<image_button&> btnPress;
  platform::handle<image_button> pressed;
};

class image_button final : public platform::group {
public:
  image_button(platform::stage& stage, const core_context& core, image_button_options options);

  /// It then takes no focus and handles no touch, so that its parent can be dragged.
  bool inDragParent = false;
  /// For later captions, in place of the options' colour.
  std::optional<platform::color> textColor;

  bool isActive() const { return options_.enabled; }
  void setEnabled(bool enabled);
  const std::string& textContent() const { return options_.text; }
  void setText(std::string text);
  void restoreDefault();

private:
  tui_node add_look(const image_button_options::look& look);
  void show_pressed();
  bool handle_touch(const platform::touch_event& touch);
  bool begin_press(const platform::touch_event& touch);
  bool end_press(const platform::touch_event& touch, bool is_within);

  const core_context& core_;
  image_button_options options_;
  tui_node normal_;
  tui_node over_;
  tui_node disabled_;
  tui_node caption_;
};

struct display_object_options {
  std::string filename;
  std::optional<platform::size> extent;
  platform::point at;
};

namespace ui_text {

image_button& newButton(const core_context& core, platform::group& parent, image_button_options options);
/// A group with the picture, when there is one, on its origin.
platform::group& newDisplayObject(const core_context& core, platform::group& parent,
                                  const display_object_options& options);

}  // namespace ui_text
}  // namespace quorvane
