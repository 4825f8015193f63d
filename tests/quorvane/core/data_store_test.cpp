/*
 * Checks how values are scrambled, parsed, laid over defaults and kept on disk. Several tests
 * restart a running framework to see what was really saved; the layering test puts its own
 * settings over the rig's files, and the killed-writer test builds the file layer by hand and
 * saves from a forked process. Where a test looks at the raw file, a zzz prefix marks the
 * scrambled form, and plain JSON stands without one.
 */
#include <csignal>
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/digest.hpp"
#include "support/framework_rig.hpp"

namespace quorvane {
namespace {

using platform::device_profile;
using platform::folder;
using support::framework_rig;
using support::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(scrambler, skips_a_key_byte_each_time_round_and_reverses_every_byte) {
  // Zero bytes as text show the key stream itself: the key bytes plus 10 are 0b, 0c and 0d.
  // Counting on round the key, positions 0, 1, 3, 4, 5, 7 and 8 are used, while 2 and 6 are
  // skipped.
  EXPECT_EQ(enc("\x01\x02\x03", 10).encode(std::string(7, '\0')), "\x0b\x0c\x0b\x0c\x0d\x0c\x0d");

  const enc scrambler(std::string(159, '~'), 255);
  std::string text;
  for (int i = 0; i < 1100; ++i) text += static_cast<char>(i);
  EXPECT_NE(scrambler.encode(text), text);
  EXPECT_EQ(scrambler.decode(scrambler.encode(text)), text);
}

TEST(json_values, read_what_they_can_and_nothing_otherwise) {
  const auto document =
      json(R"({"n": 2.75, "text": " 7 ", "word": "7up", "huge": 1e300, "no": false, "list": [1]})");
  EXPECT_EQ(document["n"].as_int(), 2);
  EXPECT_EQ(document["n"].text(), "2.75");
  EXPECT_EQ(document["text"].as_int(), 7);
  // Trailing letters, a number too big for an int, a boolean, a list and a missing key give
  // nothing rather than 0.
  for (const char* key : {"word", "huge", "no", "list", "missing"}) {
    EXPECT_EQ(document[key].integer(), std::nullopt) << key;
  }
  EXPECT_FALSE(document["list"]["deeper"].has_value());
  EXPECT_EQ(json_value(3.0).dump(), "3");
  EXPECT_EQ(json_value("a\xff").dump(), "\"a\xEF\xBF\xBD\"");
  EXPECT_FALSE(json(std::string(100'000, '[') + std::string(100'000, ']')).has_value());
  EXPECT_TRUE(json('"' + std::string(1'000, '[') + '"').is_text());
}

TEST(data_store, lays_the_user_layer_over_the_defaults) {
  framework_rig rig;
  // The three leading bytes are a UTF-8 byte order mark, which the reader has to pass over.
  rig.write_resource("defaults.jsn", "\xEF\xBB\xBF{\"on\": true, \"five\": 5, \"deep\": {\"a\": 1}}");
  c_settings settings(rig->files, {"mine.jsn", folder::documents, "defaults.jsn"});

  settings.set("on", false);
  EXPECT_EQ(settings.get("on"), false);
  EXPECT_EQ(settings.getDefault("on"), true);
  // An empty value removes the user's entry, which uncovers the default.
  settings.set("on", {});
  EXPECT_EQ(settings.get("on"), true);

  // Counting starts from the user's value, else from the default: 5 becomes 6 and "7" becomes 8,
  // while a word counts as 0, so adding 3 gives 3. Setting a sub-value in word then replaces that
  // number with an object.
  settings.set_each({{"digits", "7"}, {"word", "seven"}});
  EXPECT_EQ(settings.inc("five"), 6);
  EXPECT_EQ(settings.inc("digits"), 8);
  EXPECT_EQ(settings.inc("word", 3), 3);
  EXPECT_EQ(settings.inc_sub("deep", "a"), 2);
  settings.set_sub("word", "b", "x");

  // The file holds the user layer alone, so "on" is missing from it and is added back for the
  // merged view.
  const auto saved = json(R"({"five": 6, "digits": 8, "word": {"b": "x"}, "deep": {"a": 2}})");
  EXPECT_EQ(rig->files.read_file_jsnobj("mine.jsn", folder::documents), saved);
  EXPECT_EQ(settings.get_all(), saved.with("on", true));
  settings.set_all(json(R"({"five": 1})"));
  // The defaults' keys come first and then the user's, so a key in both layers is listed twice.
  EXPECT_THAT(settings.get_all_keys(), ElementsAre("deep", "five", "on", "five"));
}

TEST(data_store, reads_back_what_it_saved_in_either_form) {
  framework_rig rig;
  rig->data.set(category::app, "name", "Zoë");
  EXPECT_TRUE(rig.read_file("app.jsn", folder::documents).starts_with("zzz"));
  EXPECT_THAT(rig.read_file("app.jsn", folder::documents), testing::Not(HasSubstr("name")));

  rig.write_resource("quorvane_app/debug.jsn", R"({"debug": true})");
  rig.restart();
  // A save is needed here, since the file changes its form only when it is written; name has to
  // survive the change.
  rig->data.set(category::app, "more", 1);
  EXPECT_EQ(json(rig.read_file("app.jsn", folder::documents))["name"], "Zoë");

  rig.write_resource("quorvane_app/debug.jsn", "{}");
  rig.restart();
  EXPECT_EQ(rig->data.get(category::app, "name"), "Zoë");
  EXPECT_THAT(rig.error_lines, IsEmpty());
}

TEST(data_store, scrambles_as_it_always_has) {
  // Written by an earlier version with the shipped key: saves and shipped files must stay readable.
  constexpr std::string_view earlier_save =
      "zzz\x06\xc0\xe8\xd4\xd4\xed\xed\x93\x92\xd6\x79\x9a\xc0\xf9\x01\xdc\xa9\xc9\xb7\xa2\xdb\x46\x08\xa2"
      "\xfa";
  framework_rig rig;
  rig.write_file("earlier.jsn", folder::documents, earlier_save);
  const json_value document = rig->files.read_file_jsnobj("earlier.jsn", folder::documents);
  EXPECT_EQ(document, json(R"({"lives": 5, "name": "Zoë"})"));
  // A round trip would pass with any scheme that undoes itself; comparing with fixed bytes also
  // catches a change of key or prefix.
  EXPECT_EQ(rig->files.jsn_zzz_encode(document), earlier_save);

  // Past the key's length, where a key byte is skipped each time round.
  std::string every_byte;
  for (int i = 0; i < 1000; ++i) every_byte += static_cast<char>(i);
  EXPECT_EQ(platform::md5(rig->qvext.string_encode(every_byte)), "39275e0a9bd48900e927f1ea1d39757e");
}

TEST(data_store, scrambles_through_the_plugin_where_it_offers_to) {
  const std::tuple<device_profile, bool, bool> cases[]{{device_profile::iphone(), true, true},
                                                       {device_profile::iphone(), false, false},
                                                       {device_profile::desktop(), false, false},
                                                       {device_profile::simulator(), true, false}};
  for (const auto& [profile, offered, by_plugin] : cases) {
    framework_rig rig({.platform = {.device = profile}, .start = false});
    rig.ads.scrambles = offered;
    rig.start();
    // Debug mode would save plain JSON and leave no scrambled form to look at.
    rig->flags.set_debugmode(false);
    rig->data.set(category::app, "name", "Zoë");

    const std::string saved = rig.read_file("app.jsn", folder::documents);
    ASSERT_TRUE(saved.starts_with("zzz"));
    std::string plain = saved.substr(3);
    if (by_plugin) {
      // The rig's plugin scrambles by adding one to each byte, so taking one away restores the
      // text.
      for (char& byte : plain) --byte;
    } else {
      plain = rig->scrambler.decode(plain);
    }
    EXPECT_EQ(json(plain)["name"], "Zoë") << profile.model << offered;

    rig.restart();
    EXPECT_EQ(rig->data.get(category::app, "name"), "Zoë") << profile.model << offered;
  }
}

TEST(data_store, keeps_each_unreadable_file_aside) {
  framework_rig rig;
  // A prefix with nothing after it, JSON cut short, and an array where an object is needed. The
  // running number keeps an earlier file from being overwritten.
  const std::pair<const char*, const char*> cases[]{{"zzz", "app.jsn.unreadable"},
                                                    {"{\"lives\": 3", "app.jsn.unreadable2"},
                                                    {"[1, 2]", "app.jsn.unreadable3"}};
  for (const auto& [content, kept_as] : cases) {
    rig.quit();
    rig.write_file("app.jsn", folder::documents, content);
    rig.start();
    EXPECT_EQ(rig.read_file(kept_as, folder::documents), content);
    EXPECT_EQ(rig.errors_with(std::string(kept_as) + "\t"), 1U);
    EXPECT_EQ(rig->lives.get_lives(), 5);
  }
}

TEST(data_store, reports_a_failed_save_and_makes_up_for_it_at_the_next) {
  framework_rig rig;
  // A file in the folder's place stops even a user who may write anywhere.
  const auto documents = rig.runtime().files.root(folder::documents);
  std::filesystem::remove_all(documents);
  ASSERT_FALSE(platform::write_file(documents, ""));

  EXPECT_FALSE(rig->files.write_file_jsnobj("other.jsn", folder::documents, 1));
  rig->data.set(category::app, "kept", 1);
  EXPECT_EQ(rig.errors_with("app.jsn"), 1U);
  EXPECT_EQ(rig->data.get(category::app, "kept"), 1);

  std::filesystem::remove(documents);
  std::filesystem::create_directory(documents);
  // A save writes the whole user layer, so this one also carries kept, which the failed save had
  // left in memory only.
  rig->data.set(category::app, "next", 2);
  rig.restart();
  EXPECT_EQ(rig->data.get(category::app, "kept"), 1);
}

TEST(data_store, survives_a_writer_killed_at_any_moment) {
  const support::scratch_dir scratch;
  const platform::file_system disk(platform::folder_paths::below(scratch.path(), scratch.path()));
  const platform::virtual_clock time;
  const device_profile device;
  const syscfg flags(device);
  const logger log(flags, time, disk, device, nullptr);
  const enc scrambler("key", 1);
  const qvext_strings strings(scrambler);
  const app_files files(disk, device, flags, log, strings);
  const settings_files names{"app.jsn", folder::documents};
  const auto state = [](int round) {
    // Lengths run from 2000 to 5000 over seven rounds, so neighbouring states differ in size and a
    // mix of two would not compare equal.
    return json_value::fields{{"round", round}, {"filling", std::string(2'000 + round % 7 * 500, 'x')}};
  };
  c_settings(files, names).set_each(state(0));

  std::minstd_rand chance(1);
  for (int kill_count = 0; kill_count < 300; ++kill_count) {
    std::array<int, 2> progress{};
    ASSERT_EQ(pipe(progress.data()), 0);
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
      c_settings settings(files, names);
      // The round is sent before the next state is saved, so the last number received names a
      // finished save.
      for (int round = settings.get("round").int_or(0); write(progress[1], &round, sizeof round) > 0;) {
        settings.set_each(state(++round));
      }
      _exit(1);
    }

    // The writer says which state it has saved each time it begins on the next.
    close(progress[1]);
    int saved = -1;
    ASSERT_GT(read(progress[0], &saved, sizeof saved), 0);
    // A delay of 0 to 1999 system calls, drawn from a fixed seed, spreads the kills over different
    // moments of a save.
    for (auto spins = chance() % 2'000; spins > 0; --spins) getppid();
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    // Reads on to the end of the pipe, which is reached only because the parent has closed its own
    // writing end.
    while (read(progress[0], &saved, sizeof saved) > 0) {
    }
    close(progress[0]);

    const json_value found = files.read_file_jsnobj(names.filename, names.filedir);
    // The kill may fall after a save and before the next message, so the state one further on is
    // right too.
    ASSERT_TRUE(found == json_value::object(state(saved)) || found == json_value::object(state(saved + 1)))
        << "after state " << saved;
  }
}

TEST(item_counters, start_from_their_app_parameter) {
  framework_rig rig({.start = false});
  rig.ship_params({{"iap_vd_hint", "3"}});
  rig.start();
  auto facade = rig.facade();

  EXPECT_EQ(facade.iap_get_var("hint"), 3);
  EXPECT_EQ(facade.iap_inc_var("hint", 2), 5);
  facade.iap_set_var("hint", 0);
  EXPECT_EQ(facade.iap_get_var("hint"), 0);
  // Zero is a value of its own and stays; an empty value brings back the parameter's 3. Without a
  // parameter there is no value, yet an increase counts from 0.
  facade.iap_set_var("hint", std::nullopt);
  EXPECT_EQ(facade.iap_get_var("hint"), 3);
  EXPECT_EQ(facade.iap_get_var("gem"), std::nullopt);
  EXPECT_EQ(facade.iap_inc_var("gem"), 1);
}

}  // namespace
}  // namespace quorvane
