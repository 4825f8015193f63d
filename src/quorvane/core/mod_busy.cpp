#include "quorvane/core/mod_busy.hpp"

#include "platform/display/shapes.hpp"

namespace quorvane {
namespace {

constexpr float veil_opacity = 0.6F;

}  // namespace

bool mod_busy::set_busy(bool on) {
  if (on == is_busy()) return false;
  if (on) {
    veil_ =
        stage_.root().add<platform::rectangle>(stage_.content_rect(), platform::color::black(veil_opacity));
    veil_->isHitTestable = true;
    veil_->swallow_input();
  } else {
    veil_->remove_self();
  }
  dialogs_.set_activity_indicator(on);
  return true;
}

}  // namespace quorvane
