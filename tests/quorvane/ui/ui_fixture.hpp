// The framework on scratch resources, with a few plain pictures, a sheet and a bitmap font to lay out.
#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "support/framework_rig.hpp"

namespace platform {

inline void PrintTo(const point& at, std::ostream* out) {
  *out << '(' << at.x << ", " << at.y << ')';
}

inline void PrintTo(const rect& box, std::ostream* out) {
  *out << '[' << box.left << ", " << box.top << ", " << box.width << " x " << box.height << ']';
}

}  // namespace platform

namespace quorvane {

using namespace std::chrono_literals;
using platform::point;
using platform::rect;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ui_fixture : public testing::Test {
protected:
  using lines = std::vector<std::string>;
  using pixel = std::array<std::uint8_t, 4>;

  static constexpr pixel red{255, 0, 0, 255};
  static constexpr pixel green{0, 255, 0, 255};
  static constexpr pixel blue{0, 0, 255, 255};
  static constexpr pixel black{0, 0, 0, 255};

  /// red.png is 40 x 20 and green.png 30 x 60. sheet.jsn has the frames "a" (blue) and "b" (green), each
  /// 30 x 30. abc.fnt has A, B, V, a blank and an "é", each 10 wide in lines of 20, and kerns "AV" by -2.
  explicit ui_fixture(const platform::device_profile& device = platform::device_profile::desktop());
  /// A test that expects error lines takes them.
  void TearDown() override { EXPECT_THAT(rig.error_lines, IsEmpty()); }
  lines take_errors() { return std::exchange(rig.error_lines, {}); }

  /// A current-format file whose root fills its parent. `more` holds further keys of the root.
  void write_layout(const std::string& name, const std::string& children, const std::string& more = "");
  /// Writes test.tui in that way and loads it with record() as its listener.
  tui_node load(const std::string& children, const std::string& more = "", const tui_options& options = {});
  /// Adds "<id> <phase>" to `heard`.
  tui_listener record();
  /// A button of red.png, centred on that point of the screen.
  static std::string button(const std::string& id, point at, const std::string& more = "");

  struct placed_node {
    const char* id;
    rect bounds;
    /// On the screen, in its middle.
    std::optional<pixel> colour;
  };

  /// Checks the nodes once their animations show their second frame, and answers the screen.
  platform::bitmap expect_placed(const tui_node& root, const std::vector<placed_node>& expected);

  void touch(platform::touch_phase phase, point at) { rig.runtime().touch(phase, at); }
  void tap(const tui_node& node) { rig.host().tap(*node); }

  support::framework_rig rig;
  lines heard;
};

}  // namespace quorvane
