// A screen of the app. Scenes are made afresh at every entry; the framework's popups are scenes too.
#pragma once

#include <any>
#include <string>

#include "platform/display/group.hpp"

namespace platform {

enum class scene_phase {
  create,
  will_enter,
  enter,
  will_exit,
  exit,
  did_exit,
  destroy,
  overlay_began,
  overlay_ended
};

struct scene_event {
  scene_phase phase = scene_phase::create;
  /// The entry record, with create, will_enter and enter.
  std::any params;
  /// The popup, with the overlay events.
  std::string sceneName;

  /// Null when there is no record or it is of another type.
  template <class T>
  const T* params_as() const {
    return std::any_cast<T>(&params);
  }
};

/// Tie the scene's timers and listeners to life(). A destructor runs at the end of the frame, or after the
/// app's modules are gone when the app goes down: it must call none of them. Use on_destroy().
class scene : public group {
public:
  explicit scene(platform::stage& stage) : group(stage), view_(add()) {}

  /// The name it was opened by.
  std::string sceneName;
  /// Hears each event just before the scene's own handler does.
  signal<const scene_event&> before_event;

  /// The scene's content goes in here.
  group& view() const { return view_; }
  /// Does nothing once the scene has been removed.
  void send(const scene_event& event);
  /// The back key.
  virtual void goBack() {}

protected:
  virtual void on_create(const scene_event& /*event*/) {}
  virtual void on_will_enter(const scene_event& /*event*/) {}
  virtual void on_enter(const scene_event& /*event*/) {}
  virtual void on_will_exit() {}
  virtual void on_exit() {}
  virtual void on_did_exit() {}
  virtual void on_destroy() {}
  virtual void on_overlay_began(const std::string& /*popup_name*/) {}
  virtual void on_overlay_ended(const std::string& /*popup_name*/) {}

private:
  group& view_;
};

}  // namespace platform
