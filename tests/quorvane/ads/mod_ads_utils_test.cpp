/*
 * Checks which ad may come up and when: a gate that counts calls and waits out times, a catalogue
 * filtered by date, installed apps and rating, a weighted pick, and the link that an ad opens.
 * Each test feeds JSON to a rig and asks its ad utilities. Asking the gate changes its counters,
 * so the number and order of calls matter.
 */
#include "quorvane/ads/ads_rig.hpp"

namespace quorvane {
namespace {

TEST(show_gate, counts_the_calls_of_each_place) {
  struct gate_case {
    const char* params;
    /// A letter for each call: its tag.
    std::string tags;
    const char* answers;
    const char* counter;
    // The number that the next counted call will get: three counted calls leave 4.
    std::optional<int> next_count;
  };
  // Calls pass at multiples of the number: with 3, calls 3 and 6. Until 4 refuses call 2 of a tag
  // whose number is 2. Tags without a number share the default's counter. Zero closes a tag
  // without counting, while an unreadable number falls back on the default.
  const gate_case cases[] = {
      {R"({"as_a": 1})", "aaa", "YYY", "as_a_times", 4},
      {R"({"as_a": "3"})", "aaaaaa", "--Y--Y", "as_a_times", 7},
      {R"({"as_a": 2, "as_a_until": 4})", "aaaaaa", "---Y-Y", "as_a_times", 7},
      {R"({"as_default": 2})", "abab", "-Y-Y", "as_default_times", 5},
      {R"({"as_default": 1, "as_b_until": "4"})", "abab", "Y-YY", "as_default_times", 5},
      {R"({"as_a": 0, "as_default": 1})", "aab", "--Y", "as_a_times", {}},
      {R"({"as_a": "0", "as_default": 1})", "aa", "--", "as_a_times", {}},
      {R"({"as_a": "often", "as_default": 2})", "aa", "-Y", "as_default_times", 3},
      {R"({"as_a": 1, "as_until": "soon", "as_interval": [], "as_a_until": {}})", "a", "Y", "as_a_times", 2},
      {R"({"ab_a": 1})", "aa", "--", "as_default_times", {}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.params);
    ads_rig rig;
    rig.receive("{}", each.params);
    std::string answers;
    for (const char tag : each.tags) {
      answers += rig->ad_utils.ad_tag_should_show(ad_kind::screen, std::string(1, tag)) ? 'Y' : '-';
    }
    EXPECT_EQ(answers, each.answers);
    EXPECT_EQ(rig.sys(each.counter).as_int(), each.next_count);
  }
}

TEST(show_gate, waits_without_counting) {
  ads_rig rig;
  rig.receive("{}", R"({"as_default": 1, "as_until": 100, "as_interval": "50", "at_until": 999})");
  // Jumps add up: the gate opens at 100 seconds, where an ad is noted, and at 150. That second
  // pass is not noted, so the 60-second debug gap still runs from 100 and ends at 160.
  const auto opens_after = [&](std::chrono::seconds time) {
    rig.host().clock().jump(time);
    return rig->ad_utils.ad_tag_should_show(ad_kind::screen);
  };
  EXPECT_TRUE(rig->ad_utils.ad_tag_should_show(ad_kind::task, "any"));
  EXPECT_TRUE(rig->ad_utils.ad_tag_should_show(ad_kind::more, "any"));

  EXPECT_FALSE(opens_after(99s));
  EXPECT_TRUE(opens_after(1s));
  rig->ad_utils.note_shown(ad_kind::screen);
  EXPECT_FALSE(opens_after(49s));
  EXPECT_TRUE(opens_after(1s));
  EXPECT_EQ(rig.sys("as_default_times"), 3);

  rig.set_sys("debug_interval_as", 60);
  EXPECT_FALSE(opens_after(9s));
  EXPECT_TRUE(opens_after(1s));
  rig.set_sys("debug_no_first_seconds_as", 1000);
  EXPECT_FALSE(opens_after(1s));
}

TEST(ad_catalogue, filters_by_date_installed_apps_and_rating) {
  // It is 2026-01-15 12:00:00.
  const auto list = json_value::parse(R"([
    {"adid": "a", "begin_date": "2026-01-15 12:00:00", "end_date": "2026-01-15 12:00:00"},
    {"adid": "b", "begin_date": "2026-01-15 12:00:01", "end_date": "0000-00-00 00:00:00"},
    {"adid": "c", "begin_date": "0000-00-00 00:00:00", "end_date": "2026-01-15 11:59:59"},
    {"adid": "d", "begin_date": "0000-00-00 00:00:00", "end_date": "0000-00-00 00:00:00", "aid": 7},
    {"adid": "e", "aid": "70"}, {"adid": "f", "ad_method": "rrw"}, {"adid": "g", "ad_method": "trw"}, 5])");
  struct filter_case {
    const char* name;
    ad_kind kind;
    json_value aids;
    json_value rated;
    const char* left;
  };
  // Date limits are inclusive, so b and c miss by one second, and a zero date sets no limit.
  // Installed apps match by whole id: 7 removes d but not e with 70. Once rated is set, rrw leaves
  // the rate list and trw the task list.
  const filter_case cases[] = {
      {"banner", ad_kind::banner, {}, {}, "adefg"}, {"banner", ad_kind::banner, "3,7", 1, "aefg"},
      {"more", ad_kind::more, "3,7", 1, "adefg"},   {"rate", ad_kind::rate, "", {}, "adefg"},
      {"rate", ad_kind::rate, {}, 1, "adeg"},       {"task", ad_kind::task, "70", 1, "adf"},
  };
  ads_rig rig;
  for (const auto& each : cases) {
    rig->ads.set_ads_data(json_value::object({{each.name, list}}));
    rig.set_sys("aids", each.aids);
    rig.set_sys("rated", each.rated);
    EXPECT_EQ(adids(rig->ad_utils.get_ad_data(each.kind)), each.left) << each.name << each.aids.dump();
  }
}

TEST(ad_catalogue, a_reply_replaces_it_in_order_of_priority_over_the_shipped_one) {
  support::framework_rig rig({.start = false});
  rig.write_resource("quorvane_app/ads/ads_apple_mobile.jsn",
                     R"({"xbar": [{"adid": "x"}, {"adid": "y", "priority": 9}], "task": [{"adid": "t"}]})");
  rig.start();
  rig->do_response(json_value::parse(R"({"ads": {"task": "none", "banner": [
    {"adid": "a", "priority": "high"}, {"adid": "b", "priority": 9}, {"adid": "c", "priority": "10"},
    {"adid": "d", "priority": 9}]}})"));
  rig->do_response(json_value::parse(R"({"ads": {"nc": 1}})"));
  rig.restart();

  // Priority 10 comes before the two 9s, which keep their given order, and an unreadable priority
  // comes last. The shipped xbar list stays unsorted, and the task list falls back to the shipped
  // one because the reply held no array.
  EXPECT_EQ(adids(rig->ad_utils.get_ad_data(ad_kind::banner)), "cbda");
  EXPECT_EQ(adids(rig->ad_utils.get_ad_data(ad_kind::xbar)), "xy");
  EXPECT_EQ(adids(rig->ad_utils.get_ad_data(ad_kind::task)), "t");
  EXPECT_FALSE(rig->ad_utils.get_ad_data(ad_kind::embed));
}

TEST(ad_catalogue, picks_by_weight) {
  ads_rig rig;
  const ad_list ads{{.adid = "never"}, {.adid = "often", .priority = 3}, {.adid = "seldom", .priority = 1}};
  std::map<std::string, int> picks;
  for (int i = 0; i < 2000; ++i) ++picks[rig->ad_utils.get_random_ad(ads).value().adid];
  EXPECT_EQ(picks["never"], 0);
  // Weights 3 and 1 give 2000 * 3 / 4 = 1500 expected picks, with a standard deviation near 19.
  EXPECT_NEAR(picks["often"], 1500, 80);
  EXPECT_FALSE(rig->ad_utils.get_random_ad(ad_list{ads.front()}));
  EXPECT_FALSE(rig->ad_utils.get_random_ad(std::nullopt));
}

TEST(ad_link, names_the_device_and_both_apps) {
  auto device = platform::device_profile::android();
  device.model = "Big Phone";
  device.device_id = "d1";
  ads_rig rig(device);
  // Unescaped, the & and = in the adid would start a parameter of their own.
  rig->ad_utils.open_ad_url({.adid = "4&x=1", .aid = "7", .ad_method = "bap"});
  EXPECT_THAT(rig.links.opened,
              testing::ElementsAre(
                  "http://maker.test/l/?d=d1&ad=4%26x%3d1&t=2&m=Big%20Phone&dv=1&fa=101&ta=7&am=bap"));
}

}  // namespace
}  // namespace quorvane
