// Friends on the map, in the strip and in the inbox.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game_support/online_rig.hpp"
#include "map/friends_strip.hpp"

namespace {

using namespace std::chrono_literals;
using namespace app;
using quorvane::tui_node;
using support::online_rig;
using testing::ElementsAre;
using testing::IsEmpty;

/// Every node with that id that is shown, in display order.
std::vector<tui_node> all_shown(const tui_node& below, std::string_view id) {
  // A hidden node hides its whole subtree, so shown nodes below it are not counted either.
  if (!below.is_visible()) return {};
  // The search stops at a match, so a node with the same id inside a found one is not listed
  // again.
  if (below.id() == id) return {below};
  std::vector<tui_node> found;
  for (const tui_node& child : below.children()) {
    std::ranges::copy(all_shown(child, id), std::back_inserter(found));
  }
  return found;
}

// The texts come in display order, so a test that compares them with ElementsAre checks the
// sorting of the rows as well as their content.
std::vector<std::string> texts(online_rig& rig, std::string_view id) {
  std::vector<std::string> found;
  for (const tui_node& label : all_shown(rig.root(), id)) found.push_back(label.getText());
  return found;
}

/// The levels that a figure with a picture stands on, from the back to the front.
std::vector<int> pictured_levels(online_rig& rig) {
  // Each child of the map's content is tried against the places of levels 1 to 200, and its
  // position must be exactly that of the level. A figure without an icon, or with one of zero
  // width, is left out, which is why the tests hand out pictures before they connect. The player's
  // own figure is counted too.
  std::vector<int> levels;
  for (const tui_node& figure : tui_node(rig.trail().view().map_content()).children()) {
    const tui_node frame = figure.tui_all("icon");
    if (!frame || frame->width() == 0) continue;
    for (int level = 1; level <= 200; ++level) {
      if (rig.trail().place_of(level) == figure.position()) levels.push_back(level);
    }
  }
  return levels;
}

// Collects the "to" of each recorded call that has one, in the order of the calls. Calls without a
// recipient, such as fetches, are skipped.
std::vector<std::string> recipients(const online_rig& rig) {
  std::vector<std::string> sent;
  for (const auto& call : rig.social.calls) {
    if (call.params.contains("to")) sent.push_back(call.params.at("to"));
  }
  return sent;
}

// Both ways to the network must end at the same popup. The wait for no popup at the end of a round
// keeps the next round's taps from falling on the popup that is closing.
TEST(connecting, fails_plainly_where_there_is_no_social_network) {
  support::shell_rig rig;
  rig.open_map_at(2);
  const std::vector<const char*> ways[] = {{"btn_facebook", "btn_fb"}, {"btn_mail"}};
  for (const auto& taps : ways) {
    for (const char* id : taps) rig->tap(id);
    rig->wait_for_popup(popup_name::facebook_conn_fail);
    rig->back();
    rig->wait_for_no_popup();
  }
  EXPECT_TRUE(rig.shows("btn_facebook"));
}

// Goes through a whole session: connect, refuse to log out, log out. Friend 2 stands on level 5
// and the player on 3. Friend 3 has 201, one more than the last level that the helper looks at,
// and must not turn up on any level.
TEST(connecting, puts_the_friends_on_the_map_and_disconnecting_takes_them_off) {
  online_rig rig;
  rig.server.set_score("2", "level", 5);
  rig.server.set_score("3", "level", 201);
  rig.social.add_request("r1", "send", "2");
  for (const char* id : {"1", "2", "3"}) rig.give_picture(id);
  rig.open_map_at(3);
  rig->wait(5s);

  rig->tap("btn_facebook");
  rig->tap("btn_fb");
  rig->wait_for_no_popup();
  rig.settle();
  EXPECT_FALSE(rig.shows("btn_facebook"));
  EXPECT_THAT(pictured_levels(rig), ElementsAre(5, 3));
  EXPECT_EQ(rig->text_of("lbl_mail"), "1");

  // The first round backs out of the logout popup and must leave the connection alone. The second
  // one confirms. The order matters, because after a confirmed logout there is nothing left to
  // refuse.
  for (const bool confirm : {false, true}) {
    rig->tap("btn_settings");
    rig->tap("btn_fb_quit");
    rig->wait_for_popup(popup_name::facebook_logout);
    confirm ? rig->tap("btn_fb") : rig->back();
    rig->wait_for_no_popup();
    EXPECT_EQ(rig.game().facebook.is_connected(), !confirm);
    EXPECT_EQ(rig.shows("btn_facebook"), confirm);
  }
  // An empty list means that the player's own figure has lost its picture too, not just that the
  // friends have gone.
  EXPECT_THAT(pictured_levels(rig), IsEmpty());
  EXPECT_FALSE(rig.shows("lay_mail"));
}

// The levels are chosen so that sorting by level from high to low would give 6, 4, 3. The expected
// 4, 6, 3 follows the list of friends and puts the player last, which is in front.
TEST(connecting, stands_the_friends_in_the_order_of_the_friends_list) {
  online_rig rig;
  rig.server.set_score("2", "level", 4);
  rig.server.set_score("3", "level", 6);
  for (const char* id : {"1", "2", "3"}) rig.give_picture(id);
  rig.connect_on_map(3);
  EXPECT_THAT(pictured_levels(rig), ElementsAre(4, 6, 3)) << "Ada before Ben, and the player in front";
}

// Progress

TEST(progress, is_pulled_from_the_store_even_in_the_middle_of_a_walk) {
  // The win on level 2 is settled before the store is changed, so that what the win pushes cannot
  // overwrite the 5 that is set afterwards. The map is then entered with the walk from 2 to 3 due,
  // and the pulled progress has to carry the avatar further.
  online_rig rig;
  rig.connect_on_map(2);
  rig.report_win(2, 1, 50);
  rig.settle();
  rig.server.set_score("1", "level", 5);
  rig.server.set_score("1", "level_3", 9'000'000);
  rig.server.set_score("1", "level_4", "lots");
  rig->tap("btn_next");
  rig->wait_for_scene(scene_name::map);
  rig.settle();
  rig->wait(4s);

  EXPECT_EQ(rig->top_popup(), "");
  // The store holds the last level that was cleared, so 5 puts the avatar on 6. Level 3 gets its
  // third star from the stored score, and the text "lots", which is no score, ends up as 100,000
  // for level 4.
  EXPECT_EQ(rig.avatar_level(), 6);
  EXPECT_TRUE(rig.button_shows(3, "grp_star_3"));
  EXPECT_TRUE(rig.button_shows(6, "img_icon_flash"));
  EXPECT_EQ(rig.game().info.get_level_score(4), 100'000);
  rig.open_level(6);
}

TEST(progress, that_makes_no_sense_clears_nothing_and_stops_at_the_last_level) {
  // A text without a number and a negative number leave the player on level 2. Digits in a text do
  // count: 99999999999 does not fit in 32 bits and must end at level 200 instead of wrapping
  // round.
  const std::pair<quorvane::json_value, int> cases[] = {{"many", 2}, {-7, 2}, {"99999999999", 200}};
  for (const auto& [stored, reached] : cases) {
    online_rig rig;
    rig.server.set_score("1", "level", stored);
    rig.connect_on_map(2);
    EXPECT_EQ(rig.avatar_level(), reached) << stored.dump();
  }
}

// The level is started right after connect(), before settle() lets the replies in, so they arrive
// when the map that asked for them is no longer there. Neither the cleared levels nor the current
// one may change.
TEST(progress, that_arrives_after_the_map_has_gone_changes_nothing) {
  online_rig rig;
  rig.make_easy(2);
  rig.server.set_score("1", "level", 5);
  rig.open_map_at(2);
  rig->wait(5s);
  rig.game().facebook.connect();
  rig->start_level(2);
  rig.settle();
  EXPECT_FALSE(rig.game().levels.get_level_clear(5));
  EXPECT_EQ(rig.game().levels.get_current_levelid(), 2);
}

// Standing on level 10 means that 9 is cleared, while the store still says 3. Connecting must
// raise it to 9 and send the score of level 9, which therefore has to be set before. The win on 10
// then pushes both values again.
TEST(progress, is_pushed_when_the_store_lags_behind_and_at_each_first_win) {
  online_rig rig;
  rig.server.set_score("1", "level", 3);
  rig.game().info.set_level_score(9, 4321);
  rig.connect_on_map(10);
  EXPECT_EQ(rig.server.score("1", "level").int_or(0), 9);
  EXPECT_EQ(rig.server.score("1", "level_9").int_or(0), 4321);

  rig.report_win(10, 1, 777);
  rig.settle();
  EXPECT_EQ(rig.server.score("1", "level").int_or(0), 10);
  EXPECT_EQ(rig.server.score("1", "level_10").int_or(0), 777);
}

// The strip

TEST(strip, cuts_long_names_between_characters) {
  // Names of up to 14 bytes stay whole. A longer one keeps at most 12 bytes before the dots. In
  // the last case byte 12 would be the first half of the sixth é, so the cut moves back to byte
  // 11, after Z and five é of two bytes each.
  const std::pair<const char*, const char*> cases[] = {
      {"Fourteen bytes", "Fourteen bytes"},
      {"Fifteen bytes!!", "Fifteen byte..."},
      {"Zéééééééé", "Zééééé..."},
  };
  for (const auto& [name, shown] : cases) EXPECT_EQ(strip_name(name), shown);
}

// The friends' scores come from the server and the player's 500 from the local store, and the
// strip has to merge them into one ranking.
TEST(strip, fills_on_connecting_and_sends_a_friend_one_life_a_day) {
  online_rig rig;
  rig.server.set_score("2", "level_1", 900);
  rig.server.set_score("3", "level_1", 100);
  rig.game().info.set_level_score(1, 500);
  rig.open_map_at(2);
  rig.open_level(1);
  rig->tap("grp_btns/btn_fb");
  rig->wait(400ms);
  rig.settle();
  EXPECT_FALSE(rig.shows("grp_btns"));
  EXPECT_THAT(texts(rig, "lbl_name"), ElementsAre("Ada", "You", "Ben"));
  EXPECT_THAT(texts(rig, "lbl_score"), ElementsAre("900", "500", "100"));

  // A dialog that the player dismisses must not mark the friend as served, so the heart can still
  // be sent afterwards.
  rig.social.completes_dialogs = false;
  rig->tap("btn_heart_send");
  EXPECT_FALSE(rig.shows("heart_sent"));

  // The dialog is answered after the popup has gone.
  rig.social.completes_dialogs = true;
  // With the reply held back, the second tap comes while the first dialog is still open. Three
  // taps in all may lead to just two sends, and the reply must cope with a popup that no longer
  // exists.
  rig.social.hold = true;
  rig->tap("btn_heart_send");
  rig->tap("btn_heart_send");
  rig->back();
  rig->wait_for_no_popup();
  rig.social.release();
  EXPECT_THAT(recipients(rig), ElementsAre("3", "3"));

  rig.open_level(1);
  rig.settle();
  // The popup is built anew, so the sent mark has to come from what was remembered and not from
  // the old row. One friend is marked and the other still has a button.
  EXPECT_EQ(all_shown(rig.root(), "heart_sent").size(), 1);
  EXPECT_EQ(all_shown(rig.root(), "btn_heart_send").size(), 1);
}

// Twelve friends score 10 to 21, each as much as their id, and with the player that makes thirteen
// rows for nine places. F13 to F10 drop out.
TEST(strip, of_the_won_popup_takes_an_early_reply_and_shows_the_nine_best) {
  online_rig rig;
  std::string friends;
  for (int id = 10; id < 22; ++id) {
    friends += fmt::format(R"({0}{{"id": "{1}", "first_name": "F{1}"}})", friends.empty() ? "" : ",", id);
    rig.server.set_score(std::to_string(id), "level_1", id);
  }
  rig.social.replies["me/friends"] = R"({"data": [)" + friends + "]}";
  rig.game().info.set_level_score(1, 999);
  rig.connect_on_map(2);

  // The win scores 20 although 999 is stored as the best. The player is expected second, level
  // with F20 and ahead of it, so this round's score is what counts here. The short wait lets the
  // replies in while the popup is still young.
  rig.game().shell.level_clear({.stars = 1, .score = 20}, 1);
  rig->wait(66ms);
  rig.settle();
  EXPECT_THAT(texts(rig, "lbl_name"),
              ElementsAre("F21", "You", "F20", "F19", "F18", "F17", "F16", "F15", "F14"));
}

// Lives between friends

void press_play(online_rig& rig) {
  rig->back();
  rig->tap("grp_mainmenu/btn_play");
  rig->wait(1s);
}

TEST(daily_offer, comes_once_a_day_and_sends_to_the_chosen_friends) {
  online_rig rig;
  rig.connect_on_map(2);
  press_play(rig);
  ASSERT_EQ(rig->top_popup(), popup_name::send_lives);
  EXPECT_THAT(texts(rig, "lbl_name"), ElementsAre("Ada", "Ben"));

  // The friends start out chosen, so this tap clears them all and greys the send button. The tap
  // on "btn" then chooses the first row again, which is Ada's, yet the gift goes to "3".
  rig->tap("btn_select_all");
  EXPECT_TRUE(rig.shows("btn_gray_send"));
  EXPECT_FALSE(rig.shows("mark"));
  rig->tap("btn");
  EXPECT_FALSE(rig.shows("spr_mark"));
  rig->tap("btn_send");
  rig->wait_for_no_popup();
  EXPECT_THAT(recipients(rig), ElementsAre("3"));

  // Opening the popup directly skips the check for once a day. The friend who was served today is
  // missing from the list.
  rig.game().shell.show_popup(popup_name::send_lives);
  EXPECT_THAT(texts(rig, "lbl_name"), ElementsAre("Ada"));
  rig->back();
  rig->wait_for_no_popup();

  press_play(rig);
  EXPECT_EQ(rig->top_popup(), "");
  // A day later both limits are lifted: the offer opens again by itself and both friends are
  // listed.
  rig.host().clock().jump(24h);
  press_play(rig);
  EXPECT_THAT(texts(rig, "lbl_name"), ElementsAre("Ada", "Ben"));
}

// The invitation is held open while a level is tapped. The tap must open nothing, and once the
// dialog is answered the same level has to open as usual.
TEST(daily_offer, invites_when_there_are_no_friends_and_a_level_tapped_meanwhile_leaves_the_map_alive) {
  online_rig rig;
  rig.social.replies["me/friends"] = R"({"data": []})";
  rig.connect_on_map(2);
  rig.social.hold = true;
  press_play(rig);
  EXPECT_EQ(rig.social.calls.back().params.at("title"), "Invite");

  rig.tap_level(2);
  rig->wait(1s);
  EXPECT_EQ(rig->top_popup(), "");
  rig.social.release();
  rig.open_level(2);
}

// The action type of the last call tells asking from giving, as both use the same kind of dialog.
TEST(asking_for_lives, opens_the_networks_dialog_and_closes_the_popup) {
  online_rig rig;
  rig.spend_lives_down_to(1);
  rig.open_map_at(2);
  rig->tap("btn_get_lives");
  rig->tap("btn_friend");
  rig->wait_for_no_popup();
  EXPECT_EQ(rig.social.calls.back().params.at("action_type"), "askfor");
}

class inbox : public testing::Test {
protected:
  // The requests must be in place before the rig connects, because connecting fetches them. Four
  // requests make three rows, as both asks come from friend 2. One life leaves room for the two
  // gifts.
  inbox() {
    rig.spend_lives_down_to(1);
    rig.social.add_request("r1", "askfor", "2");
    rig.social.add_request("r2", "askfor", "2");
    rig.social.add_request("r3", "send", "2");
    rig.social.add_request("r4", "send", "3");
    rig.connect_on_map(2);
    rig->tap("btn_mail");
    rig->wait_for_popup(popup_name::message);
  }

  online_rig rig;
};

TEST_F(inbox, answers_row_by_row_and_keeps_what_the_network_refuses) {
  EXPECT_FALSE(rig.social.inbox.contains("r2")) << "a second ask of one friend is deleted unseen";
  EXPECT_THAT(texts(rig, "lbl_msg"),
              ElementsAre("Ada is asking for a life.", "Ada sent you a life!", "Ben sent you a life!"));

  // A dismissed dialog leaves the ask in the list, so the count stays at three. Answered properly,
  // it goes and the friend counts as served for today.
  rig.social.completes_dialogs = false;
  rig->tap("btn_askfor");
  EXPECT_EQ(rig->text_of("lbl_subtitle"), "You have 3 messages.");
  rig.social.completes_dialogs = true;
  rig->tap("btn_askfor");
  EXPECT_TRUE(rig.game().info.is_already_sent_today("2"));

  // While the network holds its reply, neither back nor the close button may shut the popup, and
  // the life is not yet added. It comes with the reply, which also takes the row away: three rows
  // less the ask and one gift leave one.
  rig.social.hold = true;
  rig->tap("btn_send");
  rig->back();
  rig->tap("btn_close");
  EXPECT_EQ(rig.lives(), 1);
  rig.social.release();
  rig->wait(1s);
  EXPECT_EQ(rig.lives(), 2);
  EXPECT_EQ(rig->text_of("lbl_subtitle"), "You have 1 message.");
  EXPECT_EQ(rig->text_of("lbl_mail"), "1");
  EXPECT_EQ(rig.social.inbox.size(), 1);
  rig->back();
  rig->wait_for_no_popup();
}

// Unlike a single gift, accepting all adds the lives at once: 1 and two gifts make 3 while every
// reply is still held. The one ask is answered with one send.
TEST_F(inbox, accepts_all_at_once_and_no_life_twice) {
  rig.social.hold = true;
  rig->tap("btn_acc_all");
  EXPECT_EQ(rig.lives(), 3);
  rig.social.release();
  EXPECT_THAT(recipients(rig), ElementsAre("2"));
  EXPECT_THAT(rig.social.inbox, IsEmpty());
  EXPECT_EQ(rig->text_of("lbl_subtitle"), "You have 0 message.");
  EXPECT_FALSE(rig.shows("btn_acc_all"));
  EXPECT_FALSE(rig.shows("lay_mail"));

  rig->tap("btn_close");
  rig->tap("btn_mail");
  rig->wait(1s);
  EXPECT_EQ(rig->top_popup(), popup_name::facebook_conn_fail);
}

TEST_F(inbox, accepting_all_keeps_the_asks_listed_until_the_network_has_deleted_them) {
  // Connecting has already deleted the second ask of friend 2, so the deletions are counted from
  // here.
  const std::size_t deletions = rig.social.count("DELETE /");
  rig.social.hold = true;
  rig->tap("btn_acc_all");
  // Only the dialog is answered and the deletions stay open. The rows must remain until those are
  // confirmed, and a tap on the ask in between must not send a second life.
  rig.social.release_first();
  EXPECT_THAT(recipients(rig), ElementsAre("2"));
  EXPECT_FALSE(rig.shows("grp_mask")) << "the dialog has answered";
  EXPECT_EQ(rig->text_of("lbl_subtitle"), "You have 3 messages.");
  EXPECT_EQ(rig.social.count("DELETE /"), deletions + 2) << "the gifts and the asks";
  rig->tap("btn_askfor");
  EXPECT_EQ(rig.social.count("dialog apprequests"), 1) << "an ask that was answered is not answered again";

  rig.social.release();
  EXPECT_EQ(rig->text_of("lbl_subtitle"), "You have 0 message.");
  EXPECT_THAT(rig.social.inbox, IsEmpty());
}

TEST_F(inbox, that_is_open_already_leaves_the_maps_requests_to_it) {
  rig->wait(5s);
  // The link arrives while the game is suspended, as it does when another app opens this one. Here
  // the popup is open already, so the second attempt is logged as an error and must not use up the
  // map's requests.
  rig.host().suspend();
  rig.runtime().notify({platform::system_event_type::open, "fb77://authorize/#request"});
  rig.host().resume();
  rig.settle();
  EXPECT_THAT(rig.error_lines, ElementsAre(testing::HasSubstr("popup scene already exists pop_message")));
  rig.error_lines.clear();

  // Held replies keep anything new from arriving, so the popup can open only with the requests
  // that the map already has.
  rig.social.hold = true;
  rig->tap("btn_close");
  rig->wait_for_no_popup();
  rig->tap("btn_mail");
  rig->wait(1s);
  EXPECT_EQ(rig->top_popup(), popup_name::message) << "the map still had its requests";
}

// The same link as above, but with the inbox closed first, so this time it has to open.
TEST_F(inbox, opens_by_itself_when_a_friends_link_brings_the_game_back) {
  rig->back();
  rig->wait(5s);
  rig.host().suspend();
  rig.runtime().notify({platform::system_event_type::open, "fb77://authorize/#request"});
  rig.host().resume();
  rig.settle();
  EXPECT_EQ(rig->top_popup(), popup_name::message);
}

// Thirteen rows overflow the window. The bar must start at its top and, after the wheel has gone
// to the end, touch its bottom.
TEST(long_inbox, has_a_scroll_bar_and_comes_back_into_view_when_its_last_rows_go) {
  online_rig rig;
  rig.social.add_request("ask", "askfor", "2");
  for (int id = 0; id < 12; ++id) rig.social.add_request(fmt::format("gift{}", id), "send", "3");
  rig.connect_on_map(2);
  rig->tap("btn_mail");
  rig->wait_for_popup(popup_name::message);
  const platform::rect window = rig->find("item_content")->content_bounds();
  EXPECT_NEAR(rig->find("scroll_bar")->content_bounds().top, window.top, 1);

  rig.runtime().wheel(window.center(), -20);
  rig->wait(3s);
  EXPECT_NEAR(rig->find("scroll_bar")->content_bounds().bottom(), window.bottom(), 1);

  // The dialog is refused, so the twelve gifts go and the ask stays. One row needs no scroll bar,
  // and a list still scrolled to its old end would leave that row out of view.
  rig.social.completes_dialogs = false;
  rig->tap("btn_acc_all");
  rig->wait(1s);
  EXPECT_FALSE(rig.shows("scroll_bar"));
  EXPECT_TRUE(window.contains(rig->find("btn_askfor")->content_bounds().center()));
}

TEST(simulator, shows_sample_rows_that_send_nothing) {
  support::shell_rig rig({.platform = {.device = platform::device_profile::simulator()}});
  rig.open_map_at(2);
  // The simulator tells of each call to the game network with an alert.
  while (rig.runtime().dialogs.answer({1})) rig->wait(200ms);
  rig->tap("btn_mail");
  rig->tap("btn_acc_all");
  // The count is the same after accepting all, which shows that the sample rows are not really
  // answered.
  EXPECT_EQ(rig->text_of("lbl_subtitle"), "You have 8 messages.");
  rig->tap("btn_close");
  rig->wait_for_no_popup();

  rig.game().shell.show_popup(popup_name::send_lives);
  rig->tap("btn_send");
  rig->wait_for_no_popup();
  EXPECT_FALSE(rig.game().facebook.is_connected());
}

}  // namespace
