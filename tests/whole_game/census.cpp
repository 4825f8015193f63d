/*
 * Takes a snapshot of what the running game holds: display objects and their listeners by a walk
 * down from the stage's top, the rest from the sizes that the framework's own lists report, and
 * the heap in use. The test doubles' records are emptied first, so that they do not count as
 * growth.
 */
#include "whole_game/census.hpp"

#include <malloc.h>

#include "quorvane/ui/labels/bitmap_label.hpp"
#include "quorvane/ui/timeline/timeline_driver.hpp"

#ifdef __SANITIZE_ADDRESS__
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer's own, for which g++ ships no header
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace whole_game {
namespace {

std::size_t heap_bytes() {
#ifdef __SANITIZE_ADDRESS__
  // The sanitizer replaces malloc, so glibc's own figures would miss the game's blocks.
  return __sanitizer_get_current_allocated_bytes();
#else
  const auto heap = mallinfo2();
  // glibc counts the large blocks that it maps separately in hblkhd, apart from uordblks.
  return heap.uordblks + heap.hblkhd;
#endif
}

// A popup adds nothing, and neither does anything inside it. Other objects add their own measure
// and, if they are groups, that of their children.
template <class Measure>
std::size_t sum_outside_popups(platform::display_object& object, const Measure& measure) {
  if (dynamic_cast<const quorvane::dlgScene*>(&object)) return 0;
  std::size_t sum = measure(object);
  // A label counts as one, however many digits the level's number has.
  if (dynamic_cast<const quorvane::bitmap_label*>(&object)) return sum;
  if (const platform::group* parent = object.as_group()) {
    for (platform::display_object* child : parent->children()) sum += sum_outside_popups(*child, measure);
  }
  return sum;
}

std::size_t lasting_listeners(support::game_rig& rig) {
  const platform::runtime& runtime = rig.runtime();
  const quorvane::quorvane_private& framework = rig.framework();
  return runtime.system.size() + runtime.keys.size() + runtime.stage.enter_frame.size() +
         runtime.scenes.changed.size() + framework.events.quorvaneEvent.size() +
         framework.popups.shown.size() + framework.tui.button_released.size() +
         rig.game().shell.tessaruneEvent.size();
}

}  // namespace

census take_census(support::game_rig& rig) {
  // Assigning an empty vector gives the storage back, where clear() would keep the capacity and
  // leave it in the heap figure.
  rig.audio.played = std::vector<std::string>();
  rig.ads.calls = std::vector<std::string>();
  rig.ads.adjust_events = std::vector<platform::text_fields>();
  rig.analytics.events = decltype(rig.analytics.events)();

  platform::stage& stage = rig.stage();
  const auto one = [](const platform::display_object&) { return 1; };
  const auto ears = [](const platform::display_object& each) {
    return each.touched.size() + each.tapped.size();
  };
  // Members are initialised in order, so the heap is read with this map already in it; its keys
  // are the same each time.
  return {.counts = {{"display objects", sum_outside_popups(stage.top(), one)},
                     {"touch listeners", sum_outside_popups(stage.top(), ears)},
                     {"other listeners", lasting_listeners(rig)},
                     {"timers", stage.timers().pending_count()},
                     {"transitions", stage.transitions().running_count()},
                     {"timelines", quorvane::timeline_driver::of(stage).playing_count()},
                     {"requests", rig.http.pending_count()}},
          .heap_bytes = static_cast<std::int64_t>(heap_bytes())};
}

}  // namespace whole_game
