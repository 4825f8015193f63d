#include "quorvane/services/mgr_gamenetworks.hpp"

#include <utility>

namespace quorvane {

void mgr_gamenetworks::init() {
  if (core_.device.is_simulator() || core_.device.is_android()) return;
  core_.runtime.system.connect(life_, [this](const platform::system_event& event) {
    if (event.type != platform::system_event_type::start || leaderboard().empty()) return;
    core_.runtime.services.games.login(life_, [this](bool logged_in) { on_login(logged_in); });
  });
}

void mgr_gamenetworks::checkGameCenterLogin(platform::tie life, callback on_success, callback on_failure) {
  callbacks_life_ = std::move(life);
  on_success_ = std::move(on_success);
  on_failure_ = std::move(on_failure);
  core_.calls.scall(callback(logged_in_ ? on_success_ : on_failure_));
}

bool mgr_gamenetworks::onLevelComplete(int level) {
  const auto achievement = achievement_of(level);
  if (!achievement) return false;
  announce_in_simulator(*achievement + " Complete!");
  if (!logged_in_) return false;
  core_.runtime.services.games.unlock_achievement(
      *achievement, 100, true, life_,
      [this, achievement](bool unlocked) { core_.log.debug("achievement", achievement, unlocked); });
  return true;
}

bool mgr_gamenetworks::setScore(std::int64_t score) {
  announce_in_simulator(std::to_string(score) + " Record!");
  if (logged_in_) core_.runtime.services.games.set_high_score(leaderboard(), score);
  return logged_in_;
}

bool mgr_gamenetworks::showBoard() {
  if (logged_in_) core_.runtime.services.games.show_leaderboards();
  return logged_in_;
}

std::optional<std::string> mgr_gamenetworks::achievement_of(int level) const {
  const std::string store = core_.device.get_target_type() ? core_.device.get_target() : "apple";
  std::optional<std::string> found;
  for (const auto& row : core_.data.get_all(category::achievement).items()) {
    if (row["level"].text() == std::to_string(level)) found = row["achievement_" + store].text();
  }
  return found;
}

void mgr_gamenetworks::on_login(bool logged_in) {
  logged_in_ = logged_in;
  const callback waiting = std::exchange(logged_in ? on_success_ : on_failure_, {});
  if (!callbacks_life_.alive()) return;
  core_.calls.safe_call(logged_in ? "GameCenterEnd Success callback" : "GameCenterEnd Failure callback", {},
                        waiting);
}

void mgr_gamenetworks::announce_in_simulator(const std::string& title) const {
  if (core_.device.is_simulator()) core_.alerts.showAlert({title, "", {"OK"}});
}

}  // namespace quorvane
