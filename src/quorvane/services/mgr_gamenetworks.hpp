// The operating system's game network: it logs in at the start, and then takes achievements and high scores.
// What is reported while it is logged out is dropped.
#pragma once

#include <functional>

#include "quorvane/core/core_context.hpp"

namespace quorvane {

class mgr_gamenetworks {
public:
  using callback = std::function<void()>;

  explicit mgr_gamenetworks(const core_context& core) : core_(core) {}

  void init();

  /// Runs the one that fits now, and the one that fits the next login's result.
  void checkGameCenterLogin(platform::tie life, callback onSuccess, callback onFailure = {});
  /// These three are false when nothing was sent.
  bool onLevelComplete(int level);
  bool setScore(std::int64_t score);
  bool showBoard();

private:
  std::string leaderboard() const { return core_.appinfo.get_appparams("gamecenter_leadboard_id").text_or(); }
  std::optional<std::string> achievement_of(int level) const;
  void on_login(bool logged_in);
  void announce_in_simulator(const std::string& title) const;

  const core_context& core_;
  bool loggedIntoGC_ = false;
  platform::tie callbacks_life_;
  callback onSuccess_;
  callback onFailure_;
  platform::lifetime life_;
};

}  // namespace quorvane
