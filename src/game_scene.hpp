// The shell's event, and the game scene as the shell and the popups around a level know it.
#pragma once

#include <optional>

#include "platform/scene.hpp"

namespace app {

/// `tessaruneEvent`: it goes to the current scene and the global listeners, never to popups.
struct shell_event {
  enum class kind { load_level, pause, restart, show_hint, level_clear, level_failed };
  kind phase = kind::load_level;
  /// Of pause.
  bool paused = false;
  /// Of show_hint.
  bool can_hint = false;
  bool need_update_hint = false;
};

/// What a win of one play of a level has put in the saves so far.
struct booked_win {
  int level = 0;
  /// The level counted as cleared before this play.
  bool was_cleared = false;
  int stars = 0;
  int score = 0;
};

class game_scene : public platform::scene {
public:
  using scene::scene;

  /// Kept by the shell, which books a win once for each entry of this scene.
  std::optional<booked_win> booked;

  /// Routes the shell's event to the operations below.
  void tessaruneEvent(const shell_event& event);

  /// The app is suspended and resumed while this is the current scene.
  virtual void sys_suspend() = 0;
  virtual void sys_resume() = 0;

  // What analytics records at the end of a level.
  virtual int get_level_try_num() const = 0;
  virtual int get_level_score_num() const = 0;
  virtual std::optional<double> get_level_difficult_num() const = 0;

protected:
  virtual void load_level() = 0;
  virtual void set_paused(bool paused) = 0;
  virtual void restart() = 0;
  virtual void show_hint(bool can_hint) = 0;
  /// For a scene that shows how many hints are left.
  virtual void update_hint() {}
};

}  // namespace app
