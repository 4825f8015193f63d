// Reward tasks: the player earns items by installing an app, watching a video or rating the game. By its
// place an offer is one task in a message box, the whole list, or the box and then the list.
#pragma once

#include <optional>
#include <string>

#include "quorvane/ads/banners/mod_ad_banner.hpp"
#include "quorvane/ads/tasks/touch_mask.hpp"

namespace quorvane {

class mod_ad_task {
public:
  static constexpr std::string_view list_popup = "quorvane.scene_ad_task";

  mod_ad_task(const ad_context& ads, mod_ad_banner& banner)
      : ads_(ads), banner_(banner), mask_(ads.core.runtime) {}

  /// Registers the list's popup.
  void init();

  /// The scene, which may be null, and the button are only named in the event log.
  void show(const platform::scene* scene, const std::string& button_name, const std::string& tag,
            const ad_show_params& params = {});
  /// The tasks on offer now. Nothing when the catalogue has no such list.
  std::optional<ad_list> get_task_data() const;
  bool has_tasks() const { return mod_ads_utils::entry(get_task_data(), 1).has_value(); }
  /// The least gap since the last rewarded video has passed.
  bool is_show_vungle() const;
  /// Starts that gap.
  void note_video_watched() const;
  bool task_list_showed() const;

  /// For the list, once it has closed.
  void process_chosen(const ad_record& task);

private:
  void task_show(int mode);
  void show_msgbox_task(const ad_record& task, bool list_on_no);
  void show_list_task(const ad_callback& close_callback = {});

  void process_task(const ad_record& task, const std::function<void()>& on_done = {});
  void process_rate(ad_record task);
  void process_link(const ad_record& task) const { ads_.utils.open_ad_url(task.link()); }
  void process_video(const ad_record& task, const std::function<void()>& on_done);
  void queue_reward(const ad_record& task);

  const ad_context& ads_;
  mod_ad_banner& banner_;
  touch_mask mask_;
  /// Of the last show().
  std::string ad_tag_;
  std::string style_;
  ad_list task_data_;
  /// Ends with a video's first result, so that a second report of it pays nothing.
  platform::lifetime video_;
  platform::lifetime life_;
};

}  // namespace quorvane
