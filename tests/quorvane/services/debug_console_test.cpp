/*
 * Types commands into the hidden debug console and checks the alerts, stored settings and events
 * that follow. One test takes the player's way, by taps and a prompt; the others hand the command
 * straight to the console's callback. A known command ends with a "success" alert, while an
 * unknown one shows nothing and is announced as an error event.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/display/text.hpp"
#include "support/framework_rig.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using support::framework_rig;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class debug_console : public testing::Test {
protected:
  void tap(int times) {
    for (int i = 0; i < times; ++i) rig.host().tap({10, 10});
  }
  bool is_prompting() { return rig->popups.popupCount() == 1; }
  /// The alerts that the command shows.
  std::vector<std::string> run(const std::string& command) {
    // Alerts come one at a time, so each is answered to bring up the next, until the text is
    // empty.
    rig->backdoor.inputCallback(command);
    std::vector<std::string> alerts;
    for (auto alert = rig.next_alert(); !alert.empty(); alert = rig.next_alert()) {
      alerts.push_back(alert);
      rig.answer_alert();
    }
    return alerts;
  }

  framework_rig rig;
};

TEST_F(debug_console, opens_at_thirty_quick_taps_and_runs_what_is_typed) {
  rig.facade().dbg_set_back_door_button(rig.root().add<platform::canvas>(platform::size{100, 100}));
  tap(29);
  // The pause ends the first run of taps. Had its 29 carried over, the prompt would have opened
  // early in the second run, which takes 31 taps.
  rig.advance(10s);
  tap(30);
  EXPECT_FALSE(is_prompting());
  tap(1);
  ASSERT_TRUE(is_prompting());

  // Gives the prompt time to open before the typing.
  rig.advance(600ms);
  rig.runtime().type("FastBack");
  rig.host().tap(*rig.root().find("btn_ok"));
  rig.advance(200ms);
  EXPECT_EQ(rig.next_alert(), "fastback: success");
  rig.answer_alert();
  // After "fastback" two taps are enough. The command was typed in mixed case, but is answered in
  // lower case.
  tap(2);
  EXPECT_TRUE(is_prompting());
}

TEST_F(debug_console, stores_and_removes_its_settings) {
  const json_value removed;
  // The steps share one rig and build on each other: "update" removes what "updateshort" stored. A
  // null value stands for a key that is gone, whereas "hidelevel" stores false. The first run of
  // digits is the level, so "a7b34level" gives "7", and a dash in a suffix becomes an underscore,
  // so both spellings reach the same key.
  const std::tuple<const char*, const char*, json_value> steps[]{
      {"tclose", "tclose", true},
      {"updateshort", "updateshort", 1},
      {"update", "updateshort", removed},
      {"videoad", "u_vungle_mins", 1},
      {"rmvideoad", "u_vungle_mins", removed},
      {"testupdate", "_testupdateCID", 9999},
      {"rmtestupdate", "_testupdateCID", removed},
      {"showlevel", "showlevel", true},
      {"hidelevel", "showlevel", false},
      {"sublevel", "sublevel", true},
      {"level12x3", "levelswitch", "12"},
      {"a7b34level", "levelswitch", "7"},
      {"mixlevel", "levelswitch", removed},
      {"debuginterval-as", "debug_interval_as", 60},
      {"rmdebuginterval_as", "debug_interval_as", removed},
      {"debugnofirst_", "debug_no_first_seconds_", 60},
      {"rmdebugnofirst-", "debug_no_first_seconds_", removed}};
  for (const auto& [command, key, value] : steps) {
    EXPECT_THAT(run(command), ElementsAre(std::string(command) + ": success"));
    EXPECT_EQ(rig.facade().get_sys_value(key), value) << command;
    EXPECT_FALSE(rig.events_of<backdoor_event>().back().is_error);
  }
  // The rest of the command is the value, and it goes to the app parameters instead of the system
  // values.
  run("rvsortvg,ac");
  EXPECT_EQ(rig.facade().get_app_params("video_sort"), "vg,ac");
}

TEST_F(debug_console, shows_identifiers_and_overlays) {
  rig->data.set(category::appparams, "ad_admob_id", "pub-1");
  EXPECT_THAT(run("did"), ElementsAre("adid show: 00000000000040008000000000000001", "did: success"));
  EXPECT_THAT(run("adid").at(0), HasSubstr("ad_admob_id:pub-1\nad_admob_int_id:\n"));
  // The defaults do not show the "pub-1" set above.
  EXPECT_THAT(run("defaultadid").at(0), HasSubstr("defaultadid show: ad_admob_id:\n"));
  run("debugon");
  EXPECT_TRUE(rig->flags.debug);

  const auto before = rig.root().child_count();
  run("fpsdebug");
  run("fpsdebug");
  // The second call must not add a second overlay.
  ASSERT_EQ(rig.root().child_count(), before + 1);
  EXPECT_THAT(dynamic_cast<platform::text&>(rig->frame_rate.show().child(3)).value(),
              testing::MatchesRegex(R"(FPS:[0-9]+\(min:[0-9]+\))"));
}

TEST_F(debug_console, passes_on_what_it_does_not_know) {
  // The near misses lack a part: "levelx" has no digits and "debuginterval" no suffix. The event
  // carries the command unchanged.
  for (const char* command : {"levelx", "unlock_12", "debuginterval", ""}) {
    EXPECT_THAT(run(command), IsEmpty());
    EXPECT_EQ(rig.events_of<backdoor_event>().back().type, command);
    EXPECT_TRUE(rig.events_of<backdoor_event>().back().is_error);
  }
}

}  // namespace
}  // namespace quorvane
