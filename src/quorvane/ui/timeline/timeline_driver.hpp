// Runs the playing timelines of one stage at every frame, in the order they were started.
#pragma once

#include <memory>
#include <vector>

#include "platform/display/stage.hpp"

namespace quorvane {

class timeline_state;

class timeline_driver final : public platform::attachment {
public:
  /// It is kept on the stage's root, and made at its first use.
  static timeline_driver& of(platform::stage& stage);

  explicit timeline_driver(platform::stage& stage);

  void add(std::shared_ptr<timeline_state> started);
  void cancel_all();
  std::size_t playing_count() const;

private:
  /// One play of a timeline. It is over once the timeline has stopped, even if that plays again.
  struct playing {
    std::shared_ptr<timeline_state> timeline;
    unsigned run = 0;

    bool is_over() const;
  };

  void run_frame();
  void drop_finished();

  std::vector<playing> timelines_;
  platform::lifetime life_;
};

}  // namespace quorvane
