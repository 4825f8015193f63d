/*
 * Decides whether and how a reward task is offered, then carries out the one picked. show() stores
 * the tag, the style and the filtered tasks, which the message box, the list and process_task()
 * read later. Box and list both end in process_task(), which branches on the task's method:
 * ratings and installs open a link, while videos wait for a result. The touch mask covers the
 * waits, and the timers here are bound to life_, so they end with this object.
 */
#include "quorvane/ads/tasks/mod_ad_task.hpp"

#include "quorvane/ads/tasks/offer_texts.hpp"
#include "quorvane/ads/tasks/scene_ad_task.hpp"

namespace quorvane {
namespace {

/// The values of the app parameters "at_pointfree" and "at_pointclose". Any other offers nothing.
enum task_mode { box_only = 1, list_only = 2, box_then_list = 3 };

constexpr const char* video_code = "vungle";
constexpr platform::milliseconds task_delay{500};
constexpr platform::milliseconds video_delay{500};
constexpr platform::milliseconds unmask_delay{100};

}  // namespace

// Must run before the list is first shown, as show_list_task() asks for the popup by this name.
// The popup gets references to this object and the banner, so both must outlive it.
void mod_ad_task::init() {
  ads_.popups.register_popup<scene_ad_task>(std::string(list_popup), ads_, *this, banner_);
}

void mod_ad_task::show(const platform::scene* scene, const std::string& button_name, const std::string& tag,
                       const ad_show_params& params) {
  ad_tag_ = tag;
  style_ = params.style;
  if (!ads_.utils.ad_tag_should_show(ad_kind::task, tag)) return;
  auto tasks = get_task_data();
  if (!tasks) return;
  task_data_ = std::move(*tasks);

  ads_.tracker.trackevent_task_show();
  ads_.log_opening("ShowTask", {{"scene_name", scene ? scene->sceneName : ""},
                                {"button_name", button_name},
                                {"ad_tag", tag},
                                {"playseconds", ads_.play_seconds()}});
  if (tag == "pointfree" || tag == "pointclose") {
    // A parameter without a usable number gives 0, which is no task_mode, so nothing opens.
    task_show(ads_.param("at_" + tag).int_or(0));
  } else {
    show_list_task(params.close_list_callback);
  }
}

std::optional<ad_list> mod_ad_task::get_task_data() const {
  auto tasks = ads_.utils.get_ad_data(ad_kind::task);
  if (!tasks) return std::nullopt;
  std::erase_if(*tasks, [](const ad_record& task) { return !scene_ad_task::knows(task.ad_method); });
  const auto most_installs = ads_.param("at_tap_max_num").number();
  if (!most_installs) return tasks;

  ad_list offered;
  int installs = 0;
  for (auto& task : *tasks) {
    // The counter moves only for install tasks, since && stops before it for other methods. With a
    // limit of 2, three installs see 0, 1 and 2, so the third is dropped.
    if (task.ad_method == ad_methods::install_task && installs++ >= *most_installs) continue;
    if (task.ad_method == ad_methods::video_task && !is_show_vungle()) continue;
    offered.push_back(std::move(task));
  }
  return offered;
}

bool mod_ad_task::is_show_vungle() const {
  return !ads_.utils.is_within_interval(video_code, "at_vungle_interval");
}

void mod_ad_task::note_video_watched() const {
  ads_.utils.note_shown(video_code);
}

bool mod_ad_task::task_list_showed() const {
  const dlgScene* list = ads_.popups.getScene(list_popup);
  // A list on its way out counts as not shown, so a new one may be opened while it closes.
  return list && !list->is_closing();
}

void mod_ad_task::task_show(int mode) {
  if (mode == list_only) {
    show_list_task();
  } else if ((mode == box_only || mode == box_then_list) && !task_data_.empty()) {
    show_msgbox_task(task_data_.front(), mode == box_then_list);
  }
}

void mod_ad_task::show_msgbox_task(const ad_record& task, bool list_on_no) {
  const auto on_no = [this, list_on_no] {
    ads_.tracker.trackevent_task_click("no");
    if (list_on_no) show_list_task();
    mask_.mask_hide();
  };
  const auto on_yes = [this, task] {
    ads_.tracker.trackevent_task_click("yes");
    mask_.mask_show();
    ads_.stage().timers().after(task_delay, life_, [this, task] { process_task(task); });
    // Needs the mask already up, else it returns at once. The mask's two-second limit starts here:
    // a video sets is_held after about 500 + 500 = 1000 ms, before that limit runs out, and so
    // keeps its mask.
    mask_.hide_on_return();
  };

  // A rating is about this app itself, so the name comes from the app's own info and not from the
  // record.
  const bool is_rating = task.ad_method == ad_methods::rate_task;
  const offer_texts texts(ads_.core.lang, task,
                          is_rating ? ads_.core.appinfo.get_appinfo("target_name").text_or() : task.appname);
  ads_.actions.run_action(texts.question(is_rating ? "rate" : "task", on_no, on_yes));
}

void mod_ad_task::show_list_task(const ad_callback& close_callback) {
  // An offer's question may be declined after the list has opened beneath it.
  if (task_list_showed()) return;
  ads_.popups.show(list_popup,
                   {.params = scene_ad_task::params{task_data_, style_, close_callback}, .isModal = true});
}

void mod_ad_task::process_chosen(const ad_record& task) {
  const bool leaves_app = !ads_.core.flags.simulator && task.ad_method != ad_methods::video_task;
  process_task(task, [this, leaves_app] {
    // Shown only now, because process_task() takes the mask down on its way to an install link. A
    // mask put up earlier would be lost.
    if (leaves_app) mask_.mask_show();
    mask_.hide_on_return();
  });
}

void mod_ad_task::process_task(const ad_record& task, const std::function<void()>& on_done) {
  ads_.log_click("ClickTask", task, ad_tag_);
  if (task.ad_method == ad_methods::rate_task) {
    if (ads_.core.flags.simulator) mask_.mask_hide();
    process_rate(task);
    ads_.core.calls.scall(on_done);
  } else if (task.ad_method == ad_methods::install_task) {
    mask_.mask_hide();
    process_link(task);
    ads_.core.calls.scall(on_done);
  } else if (task.ad_method == ad_methods::video_task) {
    mask_.mask_show();
    ads_.stage().timers().after(video_delay, life_, [this, task, on_done] { process_video(task, on_done); });
  }
}

void mod_ad_task::process_rate(ad_record task) {
  ads_.utils.set_rated();
  // The parameter is a copy, so putting in this app's own aid leaves the stored offer as it was.
  task.aid = ads_.core.appinfo.get_appinfo("aid").text_or();
  queue_reward(task);
  process_link(task);
}

void mod_ad_task::process_video(const ad_record& task, const std::function<void()>& on_done) {
  const auto reward = [this, task, on_done] {
    queue_reward(task);
    ads_.core.calls.scall(on_done);
  };
  if (ads_.core.flags.simulator) {
    // It has no videos: each counts as watched.
    note_video_watched();
    reward();
    // Comes after reward(), whose on_done may have started a watch for the app's return. Hiding
    // the mask ends that watch too.
    mask_.mask_hide();
    return;
  }

  // Set before the video starts, so that the mask's time limit passes without hiding it. The
  // result callback clears this and hides the mask itself.
  mask_.is_held = true;
  ads_.qvext.ad_rewardedvideo_show(video_, [this, reward](bool watched) {
    video_.renew();
    mask_.is_held = false;
    // Bound to life_ and not to the mask's own watch: reward() can lead to hide_on_return(), which
    // renews that watch, and this hide must still come.
    ads_.stage().timers().after(unmask_delay, life_, [this] { mask_.mask_hide(); });
    if (watched) reward();
  });
}

void mod_ad_task::queue_reward(const ad_record& task) {
  if (task.reward_count && task.reward_name && task.reward_var) {
    ads_.actions.run_reward_action(*task.reward_count, *task.reward_name, *task.reward_var);
  }
}

}  // namespace quorvane
