/*
 * Tests the core helpers: text, table and path functions, the expression evaluator, hooks, step
 * queues, device and debug settings, logging, guarded calls and the lock against hasty taps. The
 * plain functions are called directly, often with tables of inputs and results that print the
 * failing row. The others run inside a framework_rig, which supplies a device profile, a clock
 * moved by hand and the logged lines. Where something must be in place at start-up, the rig is
 * created with start = false, filled and then started.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/display/text.hpp"
#include "quorvane/core/file_utils.hpp"
#include "quorvane/core/hook_func.hpp"
#include "quorvane/core/lib_rpn.hpp"
#include "quorvane/core/mgr_execute_queue.hpp"
#include "quorvane/core/table_utils.hpp"
#include "quorvane/core/text_utils.hpp"
#include "support/framework_rig.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using platform::device_profile;
using platform::folder;
using support::framework_rig;
using support::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(text_utils, split_keeps_the_rest_and_split_string_drops_it) {
  // With a limit of 2, split leaves the remainder whole in the last piece, while split_string
  // below cuts at every separator and discards what exceeds the limit. An empty separator gives
  // split no pieces at all, but makes split_string go character by character, keeping the two
  // bytes of é together.
  EXPECT_THAT(split("_", "a_b_c", 2), ElementsAre("a", "b_c"));
  EXPECT_THAT(split("__", "a__"), ElementsAre("a", ""));
  EXPECT_THAT(split("", "abc"), IsEmpty());
  EXPECT_THAT(split_string("a-b-c", "-", 2), ElementsAre("a", "b"));
  EXPECT_THAT(split_string("aéc", "", 2), ElementsAre("a", "é"));
  // Pairs keep their order, and text is escaped byte by byte in lower-case hex: é becomes %c3%a9
  // and the dot %2e, while the underscore stays.
  EXPECT_EQ(array_to_urlvaluepair({{"b", "x y"}, {"a.", "é_"}}), "b=x%20y&a%2e=%c3%a9_");
}

TEST(text_utils, names_are_shortened_between_characters) {
  // The part after " - " is dropped first, and what is left has exactly 12 characters, so no dots
  // are needed.
  EXPECT_EQ(truncate_app_name("Abcd Efg Hij - Klmnop", 12), "Abcd Efg Hij");
  EXPECT_EQ(truncate_app_name("Abcd Efgh Ijklmn", 12), "Abcd Efgh ...");
  // Length is counted in characters, not bytes: five é take ten bytes and still fit a limit of 5.
  EXPECT_EQ(truncate_app_name("ééééé", 5), "ééééé");
  EXPECT_EQ(truncate_app_name("a日本語のゲーム", 5), "a日本...");
  EXPECT_EQ(truncate_app_name("abc", 1), "...");
  EXPECT_EQ(get_main_appname("Abc Def - Free"), "Abc Def");
  // A hyphen without spaces around it belongs to the name and cuts nothing.
  EXPECT_EQ(get_main_appname("Abc Def-Free"), "Abc Def-Free");
}

TEST(table_utils, go_by_the_first_entry_with_a_value) {
  std::vector<int> list{7, 8, 7};
  EXPECT_TRUE(table_remove_value(list, 7));
  EXPECT_FALSE(table_remove_value(list, 9));
  EXPECT_THAT(list, ElementsAre(8, 7));
  // Two keys hold 2; std::map iterates in key order, so 'b' is met before 'c'.
  EXPECT_EQ(table_find(std::map<char, int>{{'a', 1}, {'b', 2}, {'c', 2}}, 2), 'b');
}

TEST(hook_func, wraps_from_the_inside_out) {
  std::function<int(int)> field = [](int number) { return number + 1; };
  hook_func(field, [](const auto& previous, int number) { return previous(number) * 10; });
  hook_func(field, [](const auto& previous, int number) { return previous(-number); });
  // The hook added last runs first: 3 becomes -3, the original function makes it -2, and the first
  // hook multiplies that to -20.
  EXPECT_EQ(field(3), -20);
}

TEST(file_utils, an_extension_belongs_to_the_last_name) {
  EXPECT_EQ(change_file_ext("a/b.c/name.png", ".jsn"), "a/b.c/name.jsn");
  // The dot in the folder b.c must not be taken for an extension, so the new one is appended.
  EXPECT_EQ(change_file_ext("a/b.c/name", ".jsn"), "a/b.c/name.jsn");
  // A trailing slash goes away together with the last name, and a path without any slash has no
  // folder to return.
  EXPECT_EQ(get_path("a/b/c/"), "a/b");
  EXPECT_EQ(get_path("c"), std::nullopt);
}

TEST(lib_rpn, evaluates_by_precedence) {
  // Powers group from the right, 2^(3^2) = 512 rather than 64, and subtraction from the left,
  // (8-2)-1 = 5 rather than 7. In a logical expression an unknown name counts as false. The last
  // case is false because a is the number 1 and a&a is a boolean, and the two are not equal.
  const std::pair<const char*, lib_rpn::value> cases[]{
      {"1 + 2 * 3", 7.0},  {"2^3^2", 512.0},      {"(1 + 2) * 3", 9.0},
      {"8-2-1", 5.0},      {"2 * 3 = 6", true},   {"a & ~ b", true},
      {"b | gone", false}, {"sqrt(16) + 1", 5.0}, {"a = (a&a)", false}};
  for (const auto& [expression, result] : cases) {
    EXPECT_EQ(lib_rpn::calculateRPN(expression, {{"a", 1}, {"b", 0}}), result) << expression;
  }
}

TEST(lib_rpn, raises_its_errors_to_the_caller) {
  // An unknown name is an error in arithmetic, as in x + 1, although logical operators accept it.
  // The messages are matched as substrings, so the thrown text may say more.
  const std::pair<const char*, const char*> cases[]{{"(1 + 2", "Mismatched parentheses!"},
                                                    {"1 + 2)", "Mismatched parentheses!"},
                                                    {"sqrt + 1", "function as variable"},
                                                    {"1 , 2", "Expected ("},
                                                    {"x + 1", "arithmetic"},
                                                    {"1 +", "Too few operands"},
                                                    {"sqrt()", "Too few operands"},
                                                    {"()", "Invalid expression!"}};
  for (const auto& each : cases) {
    EXPECT_THAT([&] { lib_rpn::calculateRPN(each.first, {}); },
                testing::ThrowsMessage<lib_rpn::expression_error>(HasSubstr(each.second)))
        << each.first;
  }
}

TEST(execute_queue, waits_for_each_continuation_and_takes_steps_added_meanwhile) {
  mgr_execute_queue queues;
  std::string done;
  std::function<void()> go_on;
  {
    const auto queue = queues.newQueue();
    // Calling next is what lets the queue go on. Step a keeps it in go_on instead, so the queue
    // stays halted after a, and step b, added while a was running, waits behind it.
    queue->add_item([&, own = queue.get()](const auto& next) {
      own->add_item([&](const auto& last) { done += "b", last(); });
      done += "a";
      go_on = next;
    });
    queue->run();
  }
  EXPECT_EQ(done, "a");
  // The handle went out of scope with the block, yet the queue still counts as unfinished and can
  // be continued through go_on.
  EXPECT_EQ(queues.unfinished_count(), 1U);
  go_on();
  EXPECT_EQ(done, "ab");
  EXPECT_EQ(queues.unfinished_count(), 0U);
}

TEST(device_info, classes_each_profile) {
  const std::tuple<device_profile, const char*, const char*, float> cases[]{
      {device_profile::desktop(), "apple", "mobile", 100},
      {device_profile::ipad(), "apple", "tablet", 90},
      {device_profile::android(), "google", "mobile", 100},
      {device_profile::amazon(), "amazon", "tablet", 135}};
  for (const auto& [profile, target, kind, banner] : cases) {
    framework_rig rig({.platform = {.device = profile}, .start = false});
    rig.ads.advertising_id = "ad-id";
    rig.start();
    EXPECT_EQ(rig->device.get_target(), target);
    EXPECT_EQ(rig->device.get_device(), kind);
    EXPECT_EQ(rig->device.get_smartbanner_height(), banner);
    // The advertising identifier serves as the device id on the apple target and on none of the
    // others. The cast to std::string makes this compare text instead of pointers.
    EXPECT_EQ(rig->device.get_device_id() == "ad-id", target == std::string("apple"));
  }
}

TEST(system_flags, follow_the_build_text_and_the_simulator) {
  // Both pieces of the build text matter: 9999 after the dot does not make up for 2012 before it,
  // and 2099 is too low even after 2020. A lone 2020 passes, an empty text does not.
  const std::pair<const char*, bool> builds[]{
      {"2013.2100", true}, {"2012.9999", false}, {"2020.2099", false}, {"2020", true}, {"", false}};
  for (const auto& [build, is_new] : builds) {
    EXPECT_EQ(syscfg(device_profile{.build = build}).is_graphic2(), is_new) << build;
  }

  framework_rig rig({.platform = {.device = device_profile::simulator()}});
  EXPECT_TRUE(rig->flags.debug);
  // Switching debug mode off clears the debug field, but is_debug() keeps answering true in the
  // simulator.
  rig->flags.set_debugmode(false);
  EXPECT_FALSE(rig->flags.debug);
  EXPECT_TRUE(rig->flags.is_debug());
}

TEST(system_flags, take_debug_mode_on_a_device_from_a_boolean_in_the_switch_file) {
  // The third field is the refused value as the log shows it, or nullptr where no error is
  // expected. Just a JSON boolean counts: the text "true" and the number 1 leave debug mode off
  // and are logged, while a missing key is off without a word.
  const std::tuple<const char*, bool, const char*> switches[]{{R"({"debug": true})", true, nullptr},
                                                              {R"({"debug": false})", false, nullptr},
                                                              {R"({"debug": "true"})", false, "\"true\""},
                                                              {R"({"debug": 1})", false, "1"},
                                                              {"{}", false, nullptr}};
  for (const auto& [content, on, refused] : switches) {
    framework_rig rig({.platform = {.device = device_profile::iphone()}, .start = false});
    rig.write_resource("quorvane_app/debug.jsn", content);
    rig.start();
    EXPECT_EQ(rig->flags.debug, on) << content;
    if (refused) {
      EXPECT_THAT(rig.error_lines,
                  ElementsAre(testing::EndsWith(
                      std::string("not a boolean: \"debug\" in\tquorvane_app/debug.jsn\t") + refused + "\t")))
          << content;
    } else {
      EXPECT_THAT(rig.error_lines, IsEmpty()) << content;
    }
  }
}

TEST(frame_rate, lays_its_texts_out_in_the_platforms_display_conventions) {
  for (const bool newer : {true, false}) {
    framework_rig rig({.platform = {.device = device_profile{.build = newer ? "2026.3000" : "2012.3000"}}});
    auto& overlay = rig->frame_rate.show();
    EXPECT_EQ(overlay.child(0).content_bounds(), (platform::rect{270, 0, 175, 70})) << newer;

    // Anchored at its top, a text keeps its middle; by its centre, it grows both ways from where it began.
    auto& memory = dynamic_cast<platform::text&>(overlay.child(1));
    const platform::rect made = memory.content_bounds();
    // The same x of 350 is the middle of the text under the newer conventions and its left edge
    // under the older ones.
    EXPECT_FLOAT_EQ(newer ? made.center().x : made.left, 350) << newer;
    EXPECT_FLOAT_EQ(made.top, 2) << newer;
    // The advance gives the text its "mem: " value, whose different size shows which point of it
    // stays fixed.
    rig.advance(100ms);
    ASSERT_THAT(memory.value(), testing::StartsWith("mem: "));
    const platform::rect grown = memory.content_bounds();
    EXPECT_FLOAT_EQ(grown.center().x, made.center().x) << newer;
    EXPECT_FLOAT_EQ(newer ? grown.top : grown.center().y, newer ? made.top : made.center().y) << newer;
    EXPECT_EQ(memory.fill, platform::color::white()) << newer;
  }
}

TEST(logging, names_the_caller_and_writes_debug_lines_only_in_debug_mode) {
  framework_rig rig;
  rig->log.debug("unseen");
  // The expected origin is built from __LINE__ + 1, so the error call has to stay on the very next
  // line; anything put between the two breaks the comparison.
  const std::string origin = "utilities_test.cpp:" + std::to_string(__LINE__ + 1) + " ";
  rig->log.error("a", {}, 1.5, true);
  // Each value is followed by a tab, the last one too, and an empty argument is written as nil.
  EXPECT_EQ(rig.read_file("error.log", folder::documents), origin + "a\tnil\t1.5\ttrue\t\r\n");

  rig->flags.set_debugmode(true);
  // The list lies deeper than the dump goes, so a note stands in its place, while the text beside
  // it is printed.
  rig->log.debug(json(R"({"k": {"seen": "x", "list": ["too deep"]}})"));
  const std::string written = rig.read_file("debug.log", folder::documents);
  EXPECT_TRUE(written.starts_with("Thu Jan 15 12:00:00 2026utilities_test.cpp:")) << written;
  EXPECT_THAT(written, HasSubstr("\n           more than 3 level\n                     }\n           [seen] "
                                 "=> \"x\"\n         }\n}\n\n"));

  rig.stage().error.emit("from the stage");
  EXPECT_EQ(rig.errors_with("from the stage"), 1U);
}

TEST(logging, names_a_source_by_the_last_piece_of_its_path) {
  // Empty pieces are kept, between two separators as well as after the last one, and an empty text
  // still gives one empty piece.
  const std::tuple<const char*, const char*, std::vector<std::string>> splits[]{
      {"a,b,,c,", ",", {"a", "b", "", "c", ""}},
      {"src::log.cpp", "::", {"src", "log.cpp"}},
      {"whole", ",", {"whole"}},
      {"", ",", {""}}};
  for (const auto& [text, separator, pieces] : splits) {
    EXPECT_EQ(logger::Split(text, separator), pieces) << text;
  }

  // A backslash separates just where the path has no slash: in src/core\log.cpp the cut is made at
  // the slash, and core\log.cpp remains.
  const std::pair<const char*, const char*> paths[]{{"/work/src/log.cpp", "log.cpp"},
                                                    {"src\\core\\log.cpp", "log.cpp"},
                                                    {"src/core\\log.cpp", "core\\log.cpp"},
                                                    {"log.cpp", "log.cpp"}};
  for (const auto& [path, name] : paths) EXPECT_EQ(source_name(path), name) << path;
}

TEST(protected_calls, log_an_error_and_let_the_caller_go_on) {
  framework_rig rig;
  const auto fail = [] { throw std::runtime_error("broken"); };
  // An empty action returns false like a failed one, but logs nothing.
  EXPECT_FALSE(rig->calls.scall({}));
  EXPECT_THAT(rig.error_lines, IsEmpty());
  EXPECT_FALSE(rig->calls.scall(fail));
  bool recovered = false;
  // The recovery action is passed before the routine it belongs to, and it runs because fail
  // throws.
  rig->calls.safe_call(
      "job", [&] { recovered = true; }, fail);
  EXPECT_TRUE(recovered);
  EXPECT_THAT(rig.error_lines, ElementsAre(HasSubstr("!!!error in scall : "), HasSubstr("broken"),
                                           HasSubstr("safe_call :job"), HasSubstr("broken")));
  // The routine names itself, whoever called it.
  EXPECT_THAT(rig.error_lines[0],
              testing::MatchesRegex(
                  "protected_calls\\.cpp:[0-9]+ !!!error in scall : file: protected_calls\\.cpp "
                  "line: [0-9]+ line: bool quorvane::protected_calls::scall\\(const action&\\) const \t"));
}

TEST(press_protection, shares_one_clock_between_all_controls) {
  framework_rig rig;
  std::string heard;
  const auto press = rig->presses.protect_press_func({}, [&](const auto&) { return heard += "p", true; });
  const auto tap = rig->presses.protect_tap_func({}, [&](const auto&) { heard += "t"; });
  const auto free_tap = rig->presses.protect_tap_func(0ms, [&](const auto&) { heard += "f"; });
  const auto release = rig->presses.protect_release_func({}, [&](std::size_t) { heard += "r"; });

  // The times add up from here: a tap at 0 ms, the press and the free tap at 499, another tap at
  // 500. The release is refused at 1999 and heard at 2000, 1500 ms after that tap, although no
  // release came before it: the wait is counted from other controls' events too.
  tap({});
  rig.advance(499ms);
  EXPECT_TRUE(press({.phase = platform::touch_phase::began}));
  // The ended phase of the same touch is not passed on, so the press adds a single p.
  EXPECT_FALSE(press({.phase = platform::touch_phase::ended}));
  free_tap({});
  rig.advance(1ms);
  tap({});
  rig.advance(1499ms);
  release(0);
  EXPECT_EQ(heard, "tpft");
  rig.advance(1ms);
  release(0);
  EXPECT_EQ(heard, "tpftr");
}

}  // namespace
}  // namespace quorvane
