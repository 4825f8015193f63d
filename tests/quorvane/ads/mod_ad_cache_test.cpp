/*
 * Checks how ad pictures are fetched, kept and tried again. load_image() returns a node at once,
 * and the picture becomes its child when it is at hand. A test chooses the picture host's reply,
 * lets frames or time pass, and then looks at the node, the files and the number of requests.
 */
#include "quorvane/ads/ads_rig.hpp"

namespace quorvane {
namespace {

using platform::folder;

TEST(ad_pictures, are_downloaded_once_and_then_at_hand) {
  ads_rig rig;
  rig.receive("{}");
  rig.write_file("gta_log_list", folder::temporary, "someone else's");
  int loaded = 0;
  const auto load = [&](const char* name) -> auto& {
    return rig->ad_cache.load_image(rig.root(), name, {.at = {200, 100}}, [&] { ++loaded; });
  };

  auto& first = load("deep/er/a.png");
  load("deep/er/a.png");
  load("gta_log_list");
  EXPECT_EQ(first.child_count(), 0U);
  rig.host().frame();
  // A picture of 320 by 50 centred on (200, 100) starts at 200 - 160 = 40 and 100 - 25 = 75.
  EXPECT_EQ(first.content_bounds(), (platform::rect{40, 75, 320, 50}));
  EXPECT_EQ(loaded, 3);
  EXPECT_EQ(rig.read_file("quorvane/deep/er/a.png", folder::temporary), rig.picture_reply.body);
  // Downloads are kept under a quorvane folder, so a file of the same name beside it is left
  // alone.
  EXPECT_EQ(rig.read_file("gta_log_list", folder::temporary), "someone else's");

  EXPECT_EQ(load("deep/er/a.png").child_count(), 1U);
  // The picture is there at once, but the callback comes later, so a caller cannot count on it
  // inside load_image().
  EXPECT_EQ(loaded, 3);
  rig.advance(100ms);
  EXPECT_EQ(loaded, 4);
  // Four loads of two names: the two early ones of a.png share a download.
  EXPECT_EQ(rig.picture_requests(), 2U);
}

TEST(ad_pictures, a_shipped_one_wins_over_the_cache) {
  support::framework_rig rig;
  rig.write_picture("quorvane_app/ads/images/a.png", {10, 10});
  std::filesystem::create_directory(rig.runtime().files.path("quorvane", folder::temporary));
  rig.write_file("quorvane/a.png", folder::temporary, support::plain_png(rig.runtime(), {20, 20}));
  // The shipped picture is 10 wide and the cached one 20.
  EXPECT_EQ(rig->ad_cache.load_image(rig.root(), "a.png").width(), 10);
}

TEST(ad_pictures, only_a_whole_picture_counts_and_retries_end_with_their_group) {
  ads_rig rig;
  rig.receive("{}");
  const auto good = rig.picture_reply;
  const platform::http_response failures[] = {
      {.error = "no route"},
      {.status = 404, .body = good.body},
      {.status = 200, .body = "<html>Log in to this network</html>"},
      {.status = 200, .body = good.body.substr(0, good.body.size() / 2)}};
  auto& patient = rig->ad_cache.load_image(rig.root(), "a.png");
  for (const auto& failure : failures) {
    rig.picture_reply = failure;
    rig.advance(1100ms);
    EXPECT_FALSE(rig->ad_cache.cache_image_exists("a.png")) << failure.body;
  }
  // Four failed tries in a row write a single error line.
  EXPECT_EQ(rig.error_lines.size(), 1U);
  rig.picture_reply = good;
  rig.advance(1100ms);
  EXPECT_EQ(patient.child_count(), 1U);

  // A file stands where this one's folder should be.
  auto& unstorable = rig->ad_cache.load_image(rig.root(), "a.png/b.png");
  rig.advance(500ms);
  EXPECT_EQ(unstorable.child_count(), 0U);
  // Removing the node is what ends the retries, as this picture cannot be stored.
  unstorable.remove_self();
  const auto requests = rig.picture_requests();
  rig.advance(5s);
  EXPECT_EQ(rig.picture_requests(), requests);
}

TEST(ad_pictures, without_an_address_to_fetch_them_from_are_not_tried_again) {
  ads_rig rig;
  const auto timers = rig.runtime().timers.pending_count();
  auto& waiting = rig->ad_cache.load_image(rig.root(), "a.png");
  // Without a configuration there is no address, so no retry timer may be left pending.
  EXPECT_EQ(rig.runtime().timers.pending_count(), timers);
  rig.advance(5s);
  EXPECT_EQ(waiting.child_count(), 0U);
  EXPECT_EQ(rig.picture_requests(), 0U);

  rig.receive("{}");
  auto& fetched = rig->ad_cache.load_image(rig.root(), "a.png");
  rig.host().frame();
  EXPECT_EQ(fetched.child_count(), 1U);
}

}  // namespace
}  // namespace quorvane
