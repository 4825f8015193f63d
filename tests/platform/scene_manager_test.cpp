/*
 * Checks the order in which scenes hear of their own creation, entry, exit and destruction. The
 * fixture registers three scenes whose listeners write each event as a line into one shared list,
 * and the tests drive changes and compare that list. A test can also hook into a line as it is
 * written, to ask for another change from within an event.
 */
#include <gmock/gmock.h>

#include "support/rig.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

struct scene_changes : testing::Test {
  support::rig rig;
  scene_manager& scenes = rig.runtime().scenes;
  std::vector<std::string> heard;
  std::function<void(const std::string&)> react;

  scene_changes() {
    for (const std::string name : {"a", "b", "c"}) {
      scenes.register_scene(name, [this, name](group& layer) -> scene& {
        auto& made = layer.add<scene>();
        made.before_event.connect(made.life(), [this, name](const scene_event& event) { note(name, event); });
        return made;
      });
    }
    // The frame lets the first scene finish entering; its lines are then dropped, so that a test
    // hears only what it causes itself.
    scenes.goto_scene("a");
    rig.host().frame();
    heard.clear();
  }

  // The phase serves as an index, so the texts must keep the order of its enumerators. An int
  // handed over as params is appended: creating b with 7 gives "b create7". The line is stored
  // before `react` runs, so lines caused by the reaction come after it.
  void note(const std::string& name, const scene_event& event) {
    constexpr std::array phases{" create", " will_enter", " enter",  " will_exit",
                                " exit",   " did_exit",   " destroy"};
    const int* record = event.params_as<int>();
    const std::string line =
        name + phases.at(static_cast<int>(event.phase)) + (record ? std::to_string(*record) : "");
    heard.push_back(line);
    if (react) react(line);
  }
};

TEST_F(scene_changes, enter_comes_after_the_change_has_returned_and_its_time_is_over) {
  const handle<scene> old = scenes.current();
  scenes.goto_scene("b", {.time = 100ms, .params = 7});
  rig.host().advance(99ms);
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("a will_exit", "a exit", "b create7", "b will_enter7"));
  EXPECT_EQ(scenes.current_name(), "b");

  rig.host().advance(1ms);
  EXPECT_THAT(heard, ElementsAre("a did_exit", "a destroy", "b enter7"));
  EXPECT_FALSE(old);
}

TEST_F(scene_changes, a_scene_loaded_ahead_is_created_once_or_destroyed_unseen) {
  scenes.load_scene("c");
  // Loading b ahead destroys c, which was never shown. The later change reuses b without a second
  // create, and will_enter carries the 2 of that change, not the 1 of the load.
  scenes.load_scene("b", 1);
  EXPECT_FALSE(scenes.get_scene("b")->isVisible);
  scenes.goto_scene("b", {.params = 2});
  EXPECT_THAT(heard,
              ElementsAre("c create", "c destroy", "b create1", "a will_exit", "a exit", "b will_enter2"));
  EXPECT_TRUE(scenes.current()->isVisible);
}

TEST_F(scene_changes, a_scene_may_leave_while_it_is_being_entered) {
  react = [&](const std::string& line) {
    // The request comes while b is still being created, and waits until a is destroyed. Then b
    // leaves without ever hearing enter.
    if (line == "b create") scenes.goto_scene("c");
  };
  scenes.goto_scene("b");
  scenes.goto_scene("nowhere");
  rig.host().frame();
  EXPECT_THAT(heard, ElementsAre("a will_exit", "a exit", "b create", "b will_enter", "a did_exit",
                                 "a destroy", "b will_exit", "b exit", "c create", "c will_enter",
                                 "b did_exit", "b destroy", "c enter"));
  EXPECT_THAT(rig.errors, ElementsAre("there is no scene named nowhere"));
}

}  // namespace
}  // namespace platform
