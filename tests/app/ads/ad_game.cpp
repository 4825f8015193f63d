/*
 * Brings the whole game to its world map with a chosen ad catalogue and gives the tests their
 * shared waits and checks. start must come first, since it prepares the server's replies and lets
 * the game fetch them. After that, settle finishes open requests, and expect_click checks a click
 * and wipes the records for the next one.
 */
#include "app/ads/ad_game.hpp"

#include "support/ad_samples.hpp"

namespace app {

using quorvane::json_value;

json_value ad_game::full_catalogue() const {
  const auto file = platform::read_file(support::source_dir() / "tests/app/ads/catalogue.jsn");
  return json_value::parse(file.value()).with("img_base", server.url() + "/pictures/");
}

void ad_game::start(std::string_view params, const json_value& catalogue) {
  // The replies are in place before the game runs, so its first request already finds them.
  const auto other_app = support::resource_dir("tarnwhistle");
  server.set_reply("/pictures/icon.png", platform::read_file(other_app / "Icon-xhdpi.png").value());
  server.set_reply("/pictures/too_wide.jpg", platform::read_file(other_app / "share.jpg").value());
  server.set_reply("/pictures/banner.png", support::plain_png(rig.runtime(), {320, 50}));
  server.set_reply("/pictures/big/poster.png", support::plain_png(rig.runtime(), {520, 720}));
  server.set_reply(
      "/a/", json_value::object({{"aids", "299"}, {"ads", catalogue}, {"params", json_value::parse(params)}})
                 .dump());

  rig->reach_level(30);
  // Calls made on the way to the level are dropped, so a test sees only later ones.
  rig.ads.calls.clear();
  rig->wait_until("the configuration request", [&] { return rig.runtime().http.pending_count() > 0; });
  rig.host().finish_requests();
  rig->wait_for_scene(scene_name::map);
  if (rig->find("btn_play")) rig->tap("btn_play");
  rig->wait(1500ms);
}

void ad_game::settle() {
  rig.host().finish_requests();
  rig->wait(1500ms);
}

void ad_game::wait_for_box(const std::string& title) {
  rig->wait_until(title, [&] {
    const auto* box = rig.runtime().dialogs.current_alert();
    return box && box->title == title;
  });
  rig->wait(500ms);
}

void ad_game::expect_click(const std::string& event, int adid, const std::string& tag) {
  using namespace testing;
  const std::string id = std::to_string(adid);
  EXPECT_THAT(support::recorded(rig, event),
              ElementsAre(IsSupersetOf({Pair("adid", id), Pair("ad_tag", tag)})));
  // The closing "&" keeps ids apart: "&ad=1&" is not found in "&ad=11&".
  EXPECT_THAT(rig.links.opened,
              ElementsAre(AllOf(StartsWith(server.url() + "/l/?"), HasSubstr("&ad=" + id + "&"))));
  rig.analytics.events.clear();
  rig.links.opened.clear();
}

}  // namespace app
