/*
 * Raises or drops the veil and the indicator as a pair; whether the handle is set is the whole
 * state.
 */
#include "quorvane/core/mod_busy.hpp"

#include "quorvane/core/veil.hpp"

namespace quorvane {
namespace {

constexpr float veil_opacity = 0.6F;

}  // namespace

bool mod_busy::set_busy(bool on) {
  if (on == is_busy()) return false;
  if (on) {
    veil_ = add_veil(stage_.root(), veil_opacity);
  } else {
    veil_->remove_self();
  }
  dialogs_.set_activity_indicator(on);
  return true;
}

}  // namespace quorvane
