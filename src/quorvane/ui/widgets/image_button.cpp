/*
 * Turns touches on a group of pictures into press and release calls. Touches enter through the
 * handler set in the constructor, which passes them to handle_touch and on to begin_press or
 * end_press. The image_buttons record attached to the stage's root holds the one pressed button,
 * so moves and ends count only for the button on which the touch began. The look follows from two
 * methods: show_pressed for a finger on the button, restoreDefault for all else.
 */
#include "quorvane/ui/widgets/image_button.hpp"

namespace quorvane {
namespace {

using platform::touch_phase;

/// What stands in for a missing pressed or disabled picture.
constexpr float pressed_scale = 1.1F;
constexpr float disabled_alpha = 0.5F;

tui_node add_picture(mgr_res& res, platform::group& parent, std::string_view name,
                     std::optional<platform::size> extent) {
  auto picture = res.picture(name);
  if (!picture) return {};
  auto& image = parent.add<platform::image>(std::move(picture));
  if (extent) image.set_size(*extent);
  return image;
}

}  // namespace

image_buttons& image_buttons::of(platform::stage& stage) {
  auto* shared = stage.root().attached<image_buttons>();
  return shared ? *shared : stage.root().attach<image_buttons>();
}

// The looks are built from options_, so options_ must stay declared before the three nodes.
// restoreDefault comes after them, as it chooses which of them shows.
image_button::image_button(platform::stage& stage, const core_context& core, image_button_options options)
    : group(stage),
      core_(core),
      options_(std::move(options)),
      normal_(add_look(options_.normal)),
      over_(add_look(options_.over)),
      disabled_(add_look(options_.disabled)) {
  id = options_.id;
  set_position(options_.at);
  setText(options_.text);
  restoreDefault();
  on_touch([this](const platform::touch_event& touch) {
    // Stays false if handle_touch does not run to its end. A disabled button answers true without
    // looking at the touch, and one in a drag parent always answers false, so that the parent gets
    // the touch too.
    bool is_handled = false;
    core_.calls.safe_call("ui.newButtonHandler", {},
                          [&] { is_handled = !isActive() || handle_touch(touch); });
    return is_handled && !inDragParent;
  });
}

tui_node image_button::add_look(const image_button_options::look& look) {
  if (const auto* name = std::get_if<std::string>(&look)) {
    return add_picture(core_.res, *this, *name, options_.extent);
  }
  auto* const* ready = std::get_if<display_object*>(&look);
  if (!ready || !*ready) return {};
  // The object becomes a child of the button and loses its former position, so that it sits on the
  // button's origin. Its size is left as it is.
  insert(**ready);
  (*ready)->set_position({});
  return *ready;
}

void image_button::setText(std::string text) {
  options_.text = std::move(text);
  caption_.tui_removeSelf();
  caption_ = add<platform::text>(platform::text_options{.text = options_.text,
                                                        .font = options_.font,
                                                        .font_size = options_.size,
                                                        .width = options_.text_box.width,
                                                        .height = options_.text_box.height,
                                                        .fill = textColor.value_or(options_.textColor)});
  caption_->y = options_.offset;
}

void image_button::setEnabled(bool enabled) {
  // Without a change nothing is redrawn, so a button that is enabled again while held down keeps
  // its pressed look.
  if (enabled == options_.enabled) return;
  options_.enabled = enabled;
  restoreDefault();
}

void image_button::restoreDefault() {
  // Enabled, the normal picture shows. Disabled, the disabled picture replaces it, or, when there
  // is none, the normal one stays and the whole button drops to half alpha.
  normal_.set_visible(isActive() || !disabled_);
  over_.set_visible(false);
  disabled_.set_visible(!isActive());
  if (!disabled_) alpha = isActive() ? 1 : disabled_alpha;
  set_scale(1);
}

void image_button::show_pressed() {
  over_.set_visible(true);
  normal_.set_visible(!over_);
  if (!over_) set_scale(pressed_scale);
}

bool image_button::handle_touch(const platform::touch_event& touch) {
  if (touch.phase == touch_phase::began) return begin_press(touch);
  // A touch that slides in from elsewhere had no press here, so it is answered as handled and
  // changes nothing.
  if (image_buttons::of(stage()).pressed.get() != this) return true;

  const bool is_within = content_bounds().contains(touch.position());
  if (touch.is_over()) return end_press(touch, is_within);
  if (is_within) {
    show_pressed();
  } else {
    restoreDefault();
  }
  return true;
}

bool image_button::begin_press(const platform::touch_event& touch) {
  show_pressed();
  bool is_handled = true;
  if (options_.onEvent) {
    is_handled = options_.onEvent({button_event::kind::press, *this});
  } else if (options_.onPress) {
    is_handled = options_.onPress(touch);
  }

  image_buttons& shared = image_buttons::of(stage());
  if (inDragParent) {
    shared.btnPress.emit(*this);
  } else {
    stage().touches().set_focus(this);
  }
  shared.pressed = this;
  return is_handled;
}

bool image_button::end_press(const platform::touch_event& touch, bool is_within) {
  restoreDefault();
  // The press is cleared before the listener runs, so the listener finds the button at rest and
  // the focus free.
  image_buttons::of(stage()).pressed = nullptr;
  if (!inDragParent) stage().touches().set_focus(nullptr);
  // Only a touch that ends on the button is a release; one that is cancelled or lifted outside
  // calls no listener. The click sounds for onEvent, not for onRelease.
  if (touch.phase != touch_phase::ended || !is_within) return true;
  if (!options_.onEvent) return !options_.onRelease || options_.onRelease(touch);

  const bool is_handled = options_.onEvent({button_event::kind::release, *this});
  core_.audio.playSound("click");
  return is_handled;
}

image_button& ui_text::newButton(const core_context& core, platform::group& parent,
                                 image_button_options options) {
  return parent.add<image_button>(core, std::move(options));
}

platform::group& ui_text::newDisplayObject(const core_context& core, platform::group& parent,
                                           const display_object_options& options) {
  auto& holder = parent.add();
  holder.set_position(options.at);
  if (!options.filename.empty()) add_picture(core.res, holder, options.filename, options.extent);
  return holder;
}

}  // namespace quorvane
