// The timeline behind a c_timeline handle. Whoever calls it keeps it alive for the length of the call.
#pragma once

#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "quorvane/ui/timeline/c_timeline.hpp"
#include "quorvane/ui/timeline/track_player.hpp"

namespace quorvane {

class timeline_state : public std::enable_shared_from_this<timeline_state> {
public:
  struct entry {
    tui_node target;
    c_timeline::target_factory make_target;
    std::vector<track_player> tracks;
    bool needs_target = true;
  };

  timeline_state(platform::stage& stage, platform::tie life) : stage_(stage), life_(std::move(life)) {}

  void add(entry added, std::vector<track> tracks);
  void set_length(platform::milliseconds length);
  void set_speed(float factor) { speed_ = factor; }
  void play(int loops, timeline_callback callback);
  bool pause();
  bool resume();
  void cancel() { end(timeline_event::canceled); }

  bool is_playing() const { return is_playing_ && life_.alive(); }
  platform::milliseconds length() const { return length_; }
  /// Changes whenever it starts or stops.
  unsigned run() const { return run_; }

  void run_frame();
  /// Shows the start of the pass, without ever ending the timeline.
  void show_start();

private:
  bool refuses_changes() const;
  double elapsed() const;
  void advance();
  void begin_pass();
  /// False when one of the tracks has stopped the timeline.
  bool render(float time);
  bool has_anything_to_move() const;
  void stop();
  void end(timeline_event how);
  template <class Work>
  void guarded(const Work& work) const;

  platform::stage& stage_;
  platform::tie life_;
  /// A list, as a running call may stop the timeline and add to it.
  std::list<entry> entries_;
  timeline_callback callback_;
  platform::milliseconds length_{0};
  platform::milliseconds began_at_{0};
  std::optional<platform::milliseconds> paused_at_;
  float speed_ = 1;
  int loops_ = forever;
  std::int64_t pass_ = 0;
  unsigned run_ = 0;
  bool is_playing_ = false;
};

}  // namespace quorvane
