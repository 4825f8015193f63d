/*
 * Works out the number of lives from a stored count and a stored instant. Spending, adding and the
 * timed refresh of the labels go through update, which lets refill credit what time has earned and
 * stores the count if it differs from the last one. Changes are then announced, and the
 * notification for full lives is planned again. init must run first, since it loads the limit, the
 * count and the refill period.
 */
#include "quorvane/progress/mgr_lives.hpp"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

namespace quorvane {
namespace {

constexpr int usual_lives_max = 5;
constexpr platform::milliseconds refresh_interval{1000};

// Minutes are not split into hours: 125 seconds read 02:05 and 3725 read 62:05.
std::string wait_text(std::int64_t seconds) {
  return seconds == 0 ? "Full" : fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace

void mgr_lives::init() {
  const int period = core_.appinfo.get_appparams("lives_refilltime").int_or(0);
  if (period > 0) lives_refilltime_ = period;
  lives_max_ = core_.appinfo.get_appparams("lives_max").int_or(usual_lives_max);
  lives_ = std::max(core_.data.get(category::app, "lives").int_or(lives_max_), 0);
  lives_time_ = core_.data.get(category::app, "lives_time").integer().value_or(get_curr_seconds_from_1970());

  // last_lives_ is still empty on the first start, so the count is stored and announced even when
  // nothing was earned.
  if (update()) announce_change();
  core_.runtime.timers.every(refresh_interval, life_, [this] { refresh_all(); });
}

bool mgr_lives::consume_lives() {
  if (lives_ <= 0) return false;
  --lives_;
  update();
  announce_change();
  return true;
}

bool mgr_lives::add_lives(std::optional<int> count) {
  if (is_lives_full()) return false;
  const int missing = lives_max_ - lives_;
  // With 3 of 5 lives, a count of 4 adds 2; a negative one adds none.
  lives_ += std::clamp(count.value_or(missing), 0, missing);
  update();
  announce_change();
  return true;
}

void mgr_lives::set_lives_count_and_time_label(const std::string& scn_name, platform::tie life, label count,
                                               label wait) {
  if (scn_name.empty()) {
    core_.log.error("mgr_lives   scn_name is nil");
  } else if (!count && !wait) {
    labels_.erase(scn_name);
  } else {
    labels_[scn_name] = {std::move(life), std::move(count), std::move(wait)};
    refresh(scn_name);
  }
}

bool mgr_lives::backdoor_set_lives_refilltime(std::int64_t seconds) {
  // refill divides by the period, so 0 must not get through.
  if (seconds <= 0 || !std::in_range<int>(seconds)) return false;
  lives_refilltime_ = seconds;
  return true;
}

bool mgr_lives::update() {
  refill();
  if (last_lives_ == lives_) return false;
  last_lives_ = lives_;
  core_.data.set_each(category::app, {{"lives", lives_}, {"lives_time", lives_time_}});
  return true;
}

void mgr_lives::refill() {
  if (!lives_refilltime_) return;
  const std::int64_t period = *lives_refilltime_;
  const std::int64_t now = get_curr_seconds_from_1970();
  const std::int64_t elapsed = now - lives_time_;

  // When the clock has been set back nothing is earned, and nothing is taken away.
  if (!is_lives_full()) {
    // With a period of 600, 1300 seconds gone and 2 of 5 lives, 2 are earned and 100 seconds
    // remain as served. The wait is then 500, and lives_time_ moves to 100 seconds ago, so the
    // part already waited still counts.
    lives_ += static_cast<int>(std::clamp<std::int64_t>(elapsed / period, 0, lives_max_ - lives_));
  }
  // The second modulo lifts a negative remainder: -100 with a period of 600 gives 500.
  const std::int64_t served = is_lives_full() ? 0 : (elapsed % period + period) % period;
  lives_time_wait_ = is_lives_full() ? 0 : period - served;
  lives_time_ = now - served;
}

void mgr_lives::announce_change() {
  core_.events.dispatch_event_to_all_scene_and_popup(lives_event{is_lives_full()});
  notifications_.cancel_notification();
  if (lives_refilltime_ && !is_lives_full()) {
    notifications_.show_notification_with_delay(*lives_refilltime_ * (lives_max_ - lives_),
                                                core_.lang.getString("txt_notif_full_lives"));
  }
}

void mgr_lives::refresh(const std::string& scn_name) {
  if (update()) announce_change();
  // Whoever heard of the change may have left.
  const auto found = labels_.find(scn_name);
  if (found == labels_.end() || !found->second.life.alive()) return;
  // A copy, as a label may register or remove labels while it runs.
  const scene_labels labels = found->second;
  if (labels.count) labels.count(std::to_string(lives_));
  if (labels.wait) labels.wait(wait_text(lives_time_wait_));
}

void mgr_lives::refresh_all() {
  std::erase_if(labels_, [](const auto& each) { return !each.second.life.alive(); });
  // refresh runs callbacks that may change labels_, so the last loop goes over names gathered
  // beforehand.
  std::vector<std::string> scenes;
  scenes.reserve(labels_.size());
  for (const auto& [name, labels] : labels_) scenes.push_back(name);
  for (const auto& name : scenes) refresh(name);
}

}  // namespace quorvane
