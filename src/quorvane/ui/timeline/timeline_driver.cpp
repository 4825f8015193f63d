#include "quorvane/ui/timeline/timeline_driver.hpp"

#include <algorithm>

#include "quorvane/ui/timeline/timeline_state.hpp"

namespace quorvane {
namespace {

/// How deep timelines that start other timelines are followed within one frame.
constexpr int max_generations = 4;

}  // namespace

timeline_driver& timeline_driver::of(platform::stage& stage) {
  auto* driver = stage.root().attached<timeline_driver>();
  return driver ? *driver : stage.root().attach<timeline_driver>(stage);
}

timeline_driver::timeline_driver(platform::stage& stage) {
  stage.enter_frame.connect(life_, [this](platform::milliseconds) { run_frame(); });
}

bool timeline_driver::playing::is_over() const {
  return timeline->run() != run || !timeline->is_playing();
}

void timeline_driver::add(std::shared_ptr<timeline_state> started) {
  const unsigned run = started->run();
  timelines_.push_back({std::move(started), run});
}

void timeline_driver::cancel_all() {
  for (std::size_t i = timelines_.size(); i-- > 0;) {
    if (!timelines_[i].is_over()) timelines_[i].timeline->cancel();
  }
}

std::size_t timeline_driver::playing_count() const {
  return timelines_.size() - std::ranges::count_if(timelines_, &playing::is_over);
}

// The list only grows while it is walked, so it is walked by index.
void timeline_driver::run_frame() {
  std::size_t next = 0;
  for (const std::size_t count = timelines_.size(); next < count; ++next) {
    if (!timelines_[next].is_over()) timelines_[next].timeline->run_frame();
  }
  // What has just been started would otherwise be drawn for one frame as it was built, not as it begins.
  for (int generation = 0; generation < max_generations; ++generation) {
    for (const std::size_t count = timelines_.size(); next < count; ++next) {
      if (!timelines_[next].is_over()) timelines_[next].timeline->show_start();
    }
  }
  drop_finished();
}

void timeline_driver::drop_finished() {
  // What their calls captured is destroyed only once the list is whole again.
  std::vector<std::shared_ptr<timeline_state>> finished;
  for (playing& each : timelines_) {
    if (each.is_over()) finished.push_back(std::move(each.timeline));
  }
  if (!finished.empty()) std::erase_if(timelines_, [](const playing& each) { return !each.timeline; });
}

}  // namespace quorvane
