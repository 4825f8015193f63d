// Whatever the server sends as a catalogue, the game stays playable and writes only into the picture cache.
#include <set>

#include "app/ads/ad_game.hpp"
#include "support/ad_samples.hpp"

namespace app {
namespace {

using quorvane::json_value;
namespace fs = std::filesystem;

class hostile_catalogue : public ad_game {
protected:
  /// Every list holds these records, for each of the methods that show a picture or a box.
  void start_with(const json_value::list& records, const std::string& picture_host) {
    json_value::list list{7, "text", json_value::array()};
    for (const char* method : {"bap", "sap", "tap"}) {
      for (const auto& record : records) list.push_back(record.with("ad_method", method));
    }
    json_value catalogue = json_value::object({{"img_base", picture_host}});
    for (const char* name :
         {"banner", "screen", "more", "task", "rate", "message", "xbar", "embed", "complete"}) {
      catalogue = catalogue.with(name, json_value::array(list));
    }
    start(R"({"ab_default": 1, "as_default": 1, "ar_default": 2, "ams_default": 2, "ax_default": 1,
              "ae_default": 1, "ax_max_num": 1e99, "as_timer": 1e300, "at_tap_max_num": "many"})",
          catalogue);
  }

  /// Opens each surface and leaves it as a player would. The map's controls must then answer.
  void visit_every_surface() {
    for (int round = 0; round < 8; ++round) {
      rig.framework().ads.ad_banner_hide();
      rig.framework().ads.ad_banner_show("home");
      facade.show_rate_mssage_screen_ad("home");
      settle();
      if (facade.get_screen_show()) rig->tap("ad_screen_btn_close");
      if (rig.runtime().dialogs.current_alert()) rig->back();
    }
    rig.framework().ads.ad_xbar_show(scene(), "home");
    facade.ad_set_embed(scene(), "home", {}, 1, {.at = {200, 400}, .have_frame = true});
    facade.ad_more_show(nullptr, "", "home");
    settle();
    rig->tap("ad_more_btn_close");
    facade.ad_task_show(nullptr, "", "home");
    settle();
    rig->tap("ad_task_btn_close");
    facade.complete_show();
    settle();
    rig->tap("scn_complete_btn_close");
    rig->wait_for_no_popup();

    rig->tap("btn_get_gold");
    rig->wait_for_popup(quorvane::mod_point::shop_name);
  }

  /// The names of the files that hold these bytes, anywhere in or beside the game's folders.
  std::set<fs::path> files_holding(const std::string& bytes) {
    const fs::path& temporary = rig.runtime().files.root(platform::folder::temporary);
    std::set<fs::path> found;
    for (const auto& base : {temporary.parent_path(), outside.path()}) {
      for (const auto& file : fs::recursive_directory_iterator(base)) {
        if (file.is_regular_file() && file.file_size() == bytes.size() &&
            platform::read_file(file) == bytes) {
          found.insert(file.path().lexically_relative(temporary));
        }
      }
    }
    return found;
  }

  support::scratch_dir outside;
};

TEST_F(hostile_catalogue, names_cannot_leave_the_cache) {
  const std::string picture = support::plain_png(rig.runtime(), {33, 33});
  json_value::list records;
  for (const std::string& name : {std::string("../out.png"), std::string("a/../../../out.png"),
                                  (outside.path() / "out.png").string(), std::string("gta_params.jsn")}) {
    records.push_back(json_value::object({{"img", name}, {"priority", 1}, {"width", 33}, {"height", 33}}));
  }
  // The name goes into the query, so the server answers every one with the picture.
  server.set_reply("/any", picture);
  start_with(records, server.url() + "/any?");
  visit_every_surface();

  EXPECT_THAT(files_holding(picture), testing::ElementsAre("quorvane/gta_params.jsn"));
  EXPECT_THAT(std::exchange(rig.error_lines, {}), testing::Each(testing::HasSubstr("refused the name")));
}

TEST_F(hostile_catalogue, wrong_types_and_wild_numbers_block_nothing) {
  server.set_reply("/huge.png", support::plain_png(rig.runtime(), {900, 1400}));
  const auto wild = json_value::parse(R"([
    {"adid": {}, "aid": [], "priority": "first", "img": [], "width": "wide", "height": {}, "appname": [],
     "price": {}, "begin_date": 5, "end_date": [], "reward_count": "lots", "msg": "hello", "interval_hour": []},
    {"priority": 1e308, "img": "huge.png", "width": 1, "height": 1e300, "msg": {"type": 3, "title": []}},
    {"priority": 1e308, "img": "huge.png", "width": 1e300, "height": -4, "reward_count": 1e30},
    {"priority": -5, "img": "huge.png", "width": 0}])");
  auto records = wild.items();
  records[1] = records[1].with("appname", std::string(20'000, 'W')).with("price", std::string(300, '9'));
  start_with(records, server.url() + "/");
  visit_every_surface();
}

TEST_F(hostile_catalogue, a_dead_picture_host_blocks_nothing) {
  // Nothing listens on port 1.
  start_with({json_value::parse(R"({"priority": 1, "img": "a.png", "width": 320, "height": 50})")},
             "http://127.0.0.1:1/");
  visit_every_surface();
  EXPECT_FALSE(facade.get_sys_value("last_ad_as_time").has_value());
}

}  // namespace
}  // namespace app
