/*
 * Covers the stage root with one nearly clear sheet, and takes it off on request, after a time
 * limit or after a return to the app. Whatever is still pending hangs on watch_.
 */
#include "quorvane/ads/tasks/touch_mask.hpp"

#include "quorvane/core/veil.hpp"

namespace quorvane {
namespace {

constexpr float opacity = 0.01F;
constexpr platform::milliseconds after_return{1000};
constexpr platform::milliseconds time_to_leave{2000};

}  // namespace

void touch_mask::mask_show() {
  if (sheet_) return;
  sheet_ = add_veil(runtime_.stage.root(), opacity);
  sheet_->id = "ad_touch_mask";
}

void touch_mask::mask_hide() {
  watch_.renew();
  platform::remove(sheet_);
}

void touch_mask::hide_on_return() {
  watch_.renew();
  if (!sheet_) return;

  auto never_left = runtime_.timers.after(time_to_leave, watch_, [this] {
    if (!is_held) mask_hide();
  });
  runtime_.system.connect(watch_, [this, never_left](const platform::system_event& event) mutable {
    if (event.type != platform::system_event_type::resume) return;
    never_left.cancel();
    // A return at 1500 ms hides the mask at 2500 ms. mask_hide() then renews watch_, which drops
    // hides left from further resumes.
    runtime_.timers.after(after_return, watch_, [this] { mask_hide(); });
  });
}

}  // namespace quorvane
