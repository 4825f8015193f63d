// The base of every popup: a scene with a modal background below its view. It is made afresh at every show,
// and gets all of a scene's own events but will_exit.
#pragma once

#include "platform/scene.hpp"

namespace quorvane {

class dlgScene : public platform::scene {
public:
  explicit dlgScene(platform::stage& stage) : scene(stage), bg_(add()) { bg_.to_back(); }

  group& bg() const { return bg_; }
  /// It has been told to hide.
  bool is_closing() const { return is_closing_; }

private:
  friend class mgr_popup;

  group& bg_;
  bool is_closing_ = false;
  /// It is hearing one of the events of its own closing.
  bool is_hearing_exit_ = false;
  bool is_noads_ = false;
};

}  // namespace quorvane
