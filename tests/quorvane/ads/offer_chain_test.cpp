/*
 * Checks what the player is offered at a level's end, after a hint and on coming back to the app:
 * a rate prompt, else a message, else an interstitial. Ads and gate parameters go in as JSON, and
 * what_came turns each offer into one letter and declines it. The answer matters, because
 * declining can let the chain go on or keep a prompt from coming again. The last test covers the
 * icon of the rate button.
 */
#include <fmt/core.h>

#include "quorvane/ads/ads_rig.hpp"

namespace quorvane {
namespace {

constexpr auto reward_rate =
    R"({"ad_method": "rrw", "reward_name": "points", "reward_var": "point", "reward_count": 5})";
constexpr auto plain_rate =
    R"({"msg": {"type": "msgbox", "id": "rate", "title": "Plain", "button1_title": "Never",
                                        "button1_cmd": "noshow"}})";
constexpr auto message = R"({"priority": 1, "msg": {"type": "msgbox", "title": "Message"}})";

std::string catalogue(std::string_view rate_ad, std::string_view message_ad = message) {
  return fmt::format(
      R"({{"rate": [{}], "message": [{}], "screen": [{{"ad_method": "scb", "priority": 1}}]}})", rate_ad,
      message_ad);
}

/// The first letter of the box that is up, which is then declined; "i" for an interstitial; "-" for nothing.
char what_came(ads_rig& rig) {
  const std::string title = rig.box_title();
  // Taking the calls out leaves the list empty, so one interstitial is not reported twice in a
  // row.
  if (title.empty()) return std::exchange(rig.ads.calls, {}).empty() ? '-' : 'i';
  rig.answer_alert(1);
  return title.front();
}

TEST(offer_chain, tries_the_rate_prompt_then_a_message_then_the_interstitial) {
  struct chain_case {
    std::string ads;
    const char* params;
    /// "R" is the reward prompt, "P" the plain one and "M" the message.
    std::string outcomes;
    /// The calls that the gate counted for "ar", "ams" and "as".
    std::array<int, 3> counted;
  };
  constexpr auto always = R"({"ar_default": 1, "ams_default": 1, "as_default": 1})";
  // In the third case the rate gate opens at its calls 3 and 6, the message gate at its own calls
  // 2 and 4, and the interstitial gets rounds 1 and 4. With no rate ad in the list, the rate gate
  // is not counted. Once a gate has opened, the chain stops there, even if the ad has nothing to
  // show or no weight.
  const chain_case cases[] = {
      {catalogue(reward_rate), always, "RR", {2, 0, 0}},
      {catalogue(plain_rate), always, "PM", {1, 1, 0}},
      {catalogue(reward_rate),
       R"({"ar_default": 3, "ams_default": 2, "as_default": 1})",
       "iMRiMR",
       {6, 4, 2}},
      {catalogue(""), R"({"ar_default": 1, "ams_default": 2, "as_default": 1})", "iMiM", {0, 4, 2}},
      {catalogue(reward_rate),
       R"({"ar_default": 1, "ar_interval": 99, "ams_default": 1, "ams_interval": 99})",
       "RM-",
       {1, 1, 0}},
      {catalogue(R"({"adid": 1})"), always, "-", {1, 0, 0}},
      {catalogue("", R"({"priority": 1})"), always, "-", {0, 1, 0}},
      {catalogue("", R"({"msg": {"type": "msgbox", "title": "Weightless"}})"), always, "-", {0, 1, 0}},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.ads + each.params);
    ads_rig rig;
    rig.receive(each.ads, each.params);
    std::string outcomes;
    while (outcomes.size() < each.outcomes.size()) {
      rig->levels.show_level_end_ad();
      outcomes += what_came(rig);
    }
    EXPECT_EQ(outcomes, each.outcomes);
    const auto counted = [&](const std::string& code) {
      // The counter holds the next call's number and is missing before the first, so 1 stands in
      // and gives 0.
      return rig.sys(code + "_default_times").int_or(1) - 1;
    };
    EXPECT_EQ((std::array{counted("ar"), counted("ams"), counted("as")}), each.counted);
    EXPECT_THAT(rig.error_lines, testing::IsEmpty());
  }
}

TEST(offer_chain, follows_a_level_unless_a_hint_earns_the_reward_prompt) {
  struct flow_case {
    bool used_hint;
    const char* rate_ad;
    const char* params;
    bool cancel_noads;
    /// Right after the hint, at the level's end, and after the answer to that.
    const char* outcomes;
  };
  // The prompt at the level's end needs a used hint, ar_levelend_use and a rate ad with a reward;
  // otherwise the callback runs the chain. With cancel_noads, declining the prompt ends it there,
  // while show_levelend_ad goes on to the interstitial. With ar_after_use the prompt comes right
  // after the hint and not a second time.
  const flow_case cases[] = {
      {false, reward_rate, R"({"as_levelend": 1, "ar_levelend_use": 1})", true, "-i-"},
      {true, reward_rate, R"({"as_levelend": 1, "ar_levelend_use": 1})", true, "-R-"},
      {true, reward_rate, R"({"as_levelend": 1, "ar_levelend_use": "1"})", false, "-Ri"},
      {true, plain_rate, R"({"as_levelend": 1, "ar_levelend_use": 1})", true, "-i-"},
      {true, reward_rate, R"({"as_levelend": 1})", true, "-i-"},
      {true, reward_rate, R"({"as_levelend": 1, "ar_levelend_use": 1, "ar_after_use": 1})", true, "Ri-"},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.params);
    ads_rig rig;
    rig.receive(catalogue(each.rate_ad), each.params);
    if (each.used_hint) rig->levels.click_hint();
    std::string outcomes{what_came(rig)};
    if (each.cancel_noads) {
      const ad_callback chain{rig.life, [&] { rig->levels.show_level_end_ad(); }};
      rig.facade().show_rate_levelend_use("usehint", {.call_back_func = chain, .cancel_noads = true});
    } else {
      rig.facade().show_levelend_ad();
    }
    outcomes += what_came(rig);
    outcomes += what_came(rig);
    EXPECT_EQ(outcomes, each.outcomes);
    // Every case has to clear the mark of the used hint, or it would carry over to the next level.
    EXPECT_FALSE(rig->levelhelper.clicked);
  }
}

TEST(offer_chain, runs_after_a_long_absence_unless_the_task_list_is_open) {
  ads_rig rig;
  rig.receive(R"({"task": [], "screen": [{"ad_method": "scb", "priority": 1}]})",
              R"({"resume_interval": 60, "as_appresume": 1})");
  // The absence has to be longer than resume_interval: exactly 60 seconds brings nothing, 61 does.
  rig.leave_for(60s);
  EXPECT_EQ(what_came(rig), '-');
  rig.leave_for(61s);
  EXPECT_EQ(what_came(rig), 'i');
  rig->ads.ad_task_show(nullptr, "", "anywhere");
  rig.leave_for(61s);
  EXPECT_EQ(what_came(rig), '-');
}

TEST(rate_button, offers_what_its_mode_and_the_players_state_allow) {
  struct button_case {
    bool rated;
    const char* tasks;
    /// The icon shown in modes 0 to 5; "-" for a hidden button.
    const char* icons;
  };
  // Mode 1 gives the plain icon and mode 2 the reward, both only before rating. Mode 3 gives the
  // reward and, once rated, falls back on tasks; mode 4 needs a task. Modes 0 and 5 hide the
  // button.
  const button_case cases[] = {{false, R"([{"ad_method": "tvg"}])", "-nrrt-"},
                               {false, "[]", "-nrr--"},
                               {true, R"([{"ad_method": "tvg"}])", "---tt-"},
                               {true, "null", "------"}};
  ads_rig rig;
  for (const auto& each : cases) {
    rig.set_sys("rated", each.rated ? json_value(1) : json_value());
    std::string icons;
    for (int mode = 0; mode <= 5; ++mode) {
      rig.receive(fmt::format(R"({{"task": {}}})", each.tasks),
                  fmt::format(R"({{"ar_levelend_button": {}}})", mode));
      // A new button for each mode keeps the last mode's visibility out of the next result.
      auto& button = rig.root().add();
      for (const char* id : {"spr_normal", "spr_reward", "spr_task"}) button.add().id = id;
      rig.facade().set_rate_button(button);
      if (!button.isVisible) icons += '-';
      for (const auto* icon : button.children()) icons += icon->is_shown() ? icon->id.substr(4, 1) : "";
    }
    EXPECT_EQ(icons, each.icons);
  }
}

}  // namespace
}  // namespace quorvane
