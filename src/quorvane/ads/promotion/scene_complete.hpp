// The all-levels-complete screen: a congratulation, and a button for each promoted app.
#pragma once

#include "quorvane/ads/ad_widgets.hpp"
#include "quorvane/ads/promotion/mod_complete.hpp"

namespace quorvane {

// Created through the popup that mod_complete::init() registers. It holds references to the
// context and the promotion object, so both must outlive it.
class scene_complete final : public dlgScene {
public:
  // What mod_complete::show() hands over; on_create() copies it.
  struct params {
    complete_options options;
    ad_callback call_back_func;
  };

  scene_complete(platform::stage& stage, const ad_context& ads, const mod_complete& promotion)
      : dlgScene(stage), ads_(ads), promotion_(promotion), widgets_(ads) {}

  // Closes whichever popup is on top, whereas the close button names this one.
  void goBack() override { ads_.popups.hideTop(); }

private:
  void on_create(const platform::scene_event& event) override;

  void add_app_button(platform::group& page, const ad_record& app, int row) const;

  const ad_context& ads_;
  const mod_complete& promotion_;
  ad_widgets widgets_;
  params params_;
};

}  // namespace quorvane
