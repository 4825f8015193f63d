/*
 * Holds the table of fuzz targets and the helpers they share. The helpers drive a rig: hurry moves
 * its clock and runs frames, paint builds the draw list, and tap_buttons collects button
 * positions, taps them and lets time pass through hurry. rethrow_logged_exceptions turns logged
 * callback failures back into a thrown error, which is how a target reports a fault.
 */
#include "fuzz/targets/target.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "platform/widgets/push_button.hpp"

namespace fuzz {
namespace {

using namespace std::chrono_literals;

constexpr std::array all_targets{
    target{"saves", "saves", start_framework_on_saves},
    target{"saves_in_game", "saves", start_game_on_saves},
    target{"level", "level", play_level_in_engine},
    target{"level_on_screen", "level", play_level_on_screen},
    target{"tutorial", "tutorial", play_tutorial},
    target{"layout", "layout", play_layout},
    target{"font", "font", write_with_font},
    target{"sheet", "sheet", show_sheet},
    target{"configuration", "configuration", take_configuration},
    target{"social", "social", take_social_replies},
};

constexpr std::size_t most_taps = 6;

bool reports_exception(std::string_view line) {
  // Without a space, find gives npos, and npos + 1 wraps to 0, so the whole line is examined.
  const std::string_view message = line.substr(line.find(' ') + 1);  // after the file and line
  // A text that is no JSON is reported in the words of a failed call.
  return message.starts_with("uncaught error") || message.starts_with("!!!error in scall") ||
         (message.starts_with("=================Error in safe_call") &&
          !message.ends_with("safeJsnDecode\t"));
}

void find_buttons(const platform::group& parent, std::vector<platform::point>& middles) {
  // Goes from the last child to the first and into nested groups. The shared vector carries the
  // limit through the recursion, so six is the total for the tree and not for one group.
  for (std::size_t index = parent.child_count(); index-- > 0 && middles.size() < most_taps;) {
    platform::display_object& child = parent.child(index);
    if (dynamic_cast<platform::push_button*>(&child)) {
      middles.push_back(child.content_bounds().center());
    } else if (const platform::group* inner = child.as_group()) {
      find_buttons(*inner, middles);
    }
  }
}

}  // namespace

std::span<const target> targets() {
  return all_targets;
}

void rethrow_logged_exceptions(std::vector<std::string>& error_lines) {
  // The caller's list is emptied before the throw, so the next input starts with none.
  const auto lines = std::exchange(error_lines, {});
  const auto first = std::ranges::find_if(lines, reports_exception);
  // Lines before the first exception are dropped; those after it are kept, whatever they report.
  if (first != lines.end()) throw std::runtime_error(fmt::format("{}", fmt::join(first, lines.end(), "\n")));
}

void paint(support::rig& rig) {
  platform::draw_list list;
  rig.stage().paint(list, {640, 1136});
}

void hurry(support::rig& rig, platform::milliseconds time, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // 500 ms in the default four frames makes steps of 125 ms.
    rig.host().clock().advance(time / frames);
    rig.runtime().run_frame();
  }
}

void tap_buttons(support::rig& rig) {
  std::vector<platform::point> middles;
  // The middles are gathered before the first tap, as a tap may rebuild the tree. A later tap
  // therefore lands where its button was, even if that has gone.
  find_buttons(rig.root(), middles);
  for (const platform::point middle : middles) {
    // A button outside the visible area is skipped, though it has already used one of the six
    // places.
    if (!rig.stage().content_rect().contains(middle)) continue;
    rig.host().tap(middle);
    hurry(rig, 1500ms, 2);
    rig.runtime().dialogs.answer({1});
  }
}

}  // namespace fuzz
