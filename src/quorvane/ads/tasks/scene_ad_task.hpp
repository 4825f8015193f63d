// The popup that lists the reward tasks. The banner pauses while it is open.
#pragma once

#include "quorvane/ads/ad_widgets.hpp"
#include "quorvane/ads/tasks/mod_ad_task.hpp"

namespace quorvane {

class scene_ad_task final : public dlgScene {
public:
  struct params {
    ad_list tasks;
    std::string style;
    /// After the close button, but not after the back key.
    ad_callback close_callback;
  };

  scene_ad_task(platform::stage& stage, const ad_context& ads, mod_ad_task& tasks, mod_ad_banner& banner)
      : dlgScene(stage), ads_(ads), tasks_(tasks), banner_(banner) {}

  /// There is a row for tasks of that method.
  static bool knows(std::string_view method);

  /// Closes the list and carries the task out.
  void task(const ad_record& chosen);
  void hide();
  void goBack() override { hide(); }

private:
  void on_create(const platform::scene_event& event) override;
  void on_exit() override;

  void add_row(list_page& page, const ad_record& offer);
  void add_icon(const list_page& page, platform::group& row, const ad_record& offer) const;
  std::string row_title(const ad_record& offer) const;
  void choose(const ad_record& offer);

  const ad_context& ads_;
  mod_ad_task& tasks_;
  mod_ad_banner& banner_;
  params params_;
  bool pauses_banner_ = false;
};

}  // namespace quorvane
