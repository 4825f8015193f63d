/*
 * Logs in to the system's game network when the app starts, and passes achievements and scores on
 * while logged in. The login result sets one flag, which every report checks, and runs the
 * callback that checkGameCenterLogin() stored for that outcome. In the simulator no login is made,
 * and alerts show what would be reported.
 */
#include "quorvane/services/mgr_gamenetworks.hpp"

#include <utility>

namespace quorvane {

void mgr_gamenetworks::init() {
  if (core_.device.is_simulator() || core_.device.is_android()) return;
  core_.runtime.system.connect(life_, [this](const platform::system_event& event) {
    // Without a leaderboard id there is no login, so achievements are not sent either.
    if (event.type != platform::system_event_type::start || leaderboard().empty()) return;
    core_.runtime.services.games.login(life_, [this](bool logged_in) { on_login(logged_in); });
  });
}

void mgr_gamenetworks::checkGameCenterLogin(platform::tie life, callback onSuccess, callback onFailure) {
  callbacks_life_ = std::move(life);
  onSuccess_ = std::move(onSuccess);
  onFailure_ = std::move(onFailure);
  // The chosen callback is copied before the call, so it may itself store new ones here. The
  // originals stay stored for the next login.
  core_.calls.scall(callback(loggedIntoGC_ ? onSuccess_ : onFailure_));
}

bool mgr_gamenetworks::onLevelComplete(int level) {
  const auto achievement = achievement_of(level);
  if (!achievement) return false;
  // The alert comes before the login check, since the simulator is never logged in.
  announce_in_simulator(*achievement + " Complete!");
  if (!loggedIntoGC_) return false;
  core_.runtime.services.games.unlock_achievement(
      *achievement, 100, true, life_,
      [this, achievement](bool unlocked) { core_.log.debug("achievement", achievement, unlocked); });
  return true;
}

bool mgr_gamenetworks::setScore(std::int64_t score) {
  announce_in_simulator(std::to_string(score) + " Record!");
  if (loggedIntoGC_) core_.runtime.services.games.set_high_score(leaderboard(), score);
  return loggedIntoGC_;
}

bool mgr_gamenetworks::showBoard() {
  if (loggedIntoGC_) core_.runtime.services.games.show_leaderboards();
  return loggedIntoGC_;
}

std::optional<std::string> mgr_gamenetworks::achievement_of(int level) const {
  const std::string store_target = core_.device.get_target_type() ? core_.device.get_target() : "apple";
  const std::string achievement_field = "achievement_" + store_target;
  std::optional<std::string> found;
  for (const auto& row : core_.data.get_all(category::achievement).items()) {
    // If several rows name the level, the last one decides, even when it has no text for this
    // store.
    if (row["level"].text() == std::to_string(level)) found = row[achievement_field].text();
  }
  return found;
}

void mgr_gamenetworks::on_login(bool logged_in) {
  loggedIntoGC_ = logged_in;
  // The callback for this outcome is taken out so that it runs for one login only, and is dropped
  // if its owner is gone. The one for the other outcome stays.
  const callback waiting = std::exchange(logged_in ? onSuccess_ : onFailure_, {});
  if (!callbacks_life_.alive()) return;
  core_.calls.safe_call(logged_in ? "GameCenterEnd Success callback" : "GameCenterEnd Failure callback", {},
                        waiting);
}

void mgr_gamenetworks::announce_in_simulator(const std::string& title) const {
  if (core_.device.is_simulator()) core_.alerts.showAlert({title, "", {"OK"}});
}

}  // namespace quorvane
