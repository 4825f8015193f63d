#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/framework_rig.hpp"
#include "support/scripted_services.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using platform::device_profile;
using support::framework_rig;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(game_network, takes_achievements_and_scores_only_after_a_login) {
  const struct {
    device_profile device;
    const char* board;
    bool accepts_login;
    std::vector<std::string> calls;
  } cases[]{
      {device_profile::iphone(),
       "best",
       true,
       {"login", "score best 10", "unlock tessarune.first_steps 100", "score best 20", "score best 20"}},
      {device_profile::iphone(), "best", false, {"login"}},
      {device_profile::iphone(), "", true, {}},
      {device_profile::android(), "best", true, {}},
      {device_profile::simulator(), "best", true, {}}};
  for (const auto& each : cases) {
    support::scripted_game_network network;
    network.accepts_login = each.accepts_login;
    framework_rig rig({.platform = {.device = each.device, .games = &network}, .start = false});
    // Shipped before the start because the login happens then. With an empty board id not even a
    // login is tried.
    rig.ship_params({{"gamecenter_leadboard_id", each.board}});
    rig.start();
    // Each cleared level is worth 10 points. Level 1 gives 10, level 10 unlocks the achievement
    // and makes it 20, and clearing level 1 again sends the unchanged 20 once more.
    for (const int level : {1, 10, 1}) rig->levels.set_level_clear(level, 1);
    EXPECT_EQ(network.calls, each.calls) << each.device.model;
  }
}

TEST(game_network, tells_the_login_state_now_and_once_more_at_the_next_result) {
  support::scripted_game_network network;
  framework_rig rig({.platform = {.device = device_profile::iphone(), .games = &network}});
  std::string heard;
  rig->gamenetworks.checkGameCenterLogin(
      rig.life, [&] { heard += "in "; }, [&] { heard += "out "; });
  EXPECT_FALSE(rig->gamenetworks.showBoard());

  rig->data.set(category::appparams, "gamecenter_leadboard_id", "best");
  // The first start logs in, now that there is a board, and is told as "in ". The second must stay
  // unheard, as the caller gets one answer at once and one later.
  for (int twice = 0; twice < 2; ++twice) rig.runtime().notify({platform::system_event_type::start});
  EXPECT_EQ(heard, "out in ");
  EXPECT_TRUE(rig->gamenetworks.showBoard());
}

TEST(game_network, the_simulator_shows_what_would_be_sent) {
  framework_rig rig({.platform = {.device = device_profile::simulator()}});
  rig->levels.set_level_clear(10, 1);
  EXPECT_EQ(rig.next_alert(), "tessarune.first_steps Complete!: ");
  rig.answer_alert();
  EXPECT_EQ(rig.next_alert(), "10 Record!: ");
}

/// Shares from a scene, and notes "service action" of each outcome.
struct sharer {
  // The sheet is declared before the rig, which is handed its address, and the scene after the rig
  // that owns it. The callback in share keeps a pointer to this object, so it has to outlive the
  // rig's pending work.
  explicit sharer(const device_profile& device)
      : rig({.platform = {.device = device, .sharing = &sheet}, .server = "http://maker.example"}) {}

  void share(const std::string& service) {
    rig.facade().share_app(scene, service, [this](const share_event& event) {
      outcomes.push_back(event.service_name + " " + event.action);
    });
  }

  support::scripted_share_sheet sheet;
  framework_rig rig;
  platform::scene& scene = rig.root().add<platform::scene>();
  std::vector<std::string> outcomes;
};

TEST(sharing, opens_the_sheet_or_the_mail_composer_with_the_link) {
  sharer phone(device_profile::iphone());
  phone.share("twitter");
  phone.share("email");
  // No outcome may arrive inside the call itself.
  EXPECT_THAT(phone.outcomes, IsEmpty());
  phone.rig.advance(100ms);
  // The mail composer reports no outcome, so two shares give one entry and one event. The links
  // differ by service: 31101 for twitter, 11101 for mail.
  EXPECT_THAT(phone.outcomes, ElementsAre("twitter sent"));
  EXPECT_EQ(phone.rig.events_of<share_event>().size(), 1U);
  EXPECT_EQ(phone.sheet.shared.at(0).url, "http://maker.example/s/31101");
  EXPECT_TRUE(phone.sheet.mails.at(0).second.ends_with(" http://maker.example/s/11101"));
  EXPECT_THAT(phone.rig.error_lines, IsEmpty());

  sharer android(device_profile::android());
  auto& still = android.scene.add<platform::canvas>(platform::size{20, 20});
  android.rig.facade().share_msg_with_imageobj(android.scene, {.service_name = "facebook"}, &still);
  // On Android the sheet is opened without a service, although the message names one, and the
  // canvas is passed as a picture file.
  EXPECT_EQ(android.sheet.shared.at(0).service, "");
  EXPECT_TRUE(std::filesystem::exists(android.sheet.shared.at(0).picture));
}

TEST(sharing, says_so_where_it_is_not_available_and_asks_the_tester_in_the_simulator) {
  sharer phone(device_profile::iphone());
  phone.sheet.available = false;
  phone.share("facebook");
  EXPECT_NE(phone.rig.next_alert(), "");
  // Here the outcome is there without any time passing, and it is a normal one that logs no error.
  EXPECT_THAT(phone.outcomes, ElementsAre("facebook Error"));
  EXPECT_THAT(phone.rig.error_lines, IsEmpty());

  sharer simulator(device_profile::simulator());
  // The first button stands for success and the second for cancelling; the sheet itself stays
  // unused.
  for (const int button : {1, 2}) {
    simulator.share("twitter");
    EXPECT_EQ(simulator.rig.next_alert(), "twitter share simulator: share  succeed or not?");
    simulator.rig.answer_alert(button);
    simulator.rig.advance(100ms);
  }
  EXPECT_THAT(simulator.outcomes, ElementsAre("twitter sent", "twitter cancelled"));
  EXPECT_THAT(simulator.sheet.shared, IsEmpty());
}

}  // namespace
}  // namespace quorvane
