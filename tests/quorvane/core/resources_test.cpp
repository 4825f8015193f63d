/*
 * Checks how pictures, layouts, texts and sounds are found and loaded, using a framework_rig that
 * holds the written files and records what the audio player was told. Each test writes its files,
 * runs the framework and compares the chosen paths, the loaded objects or the logged errors. A
 * missing picture or a failed getString gives an empty or marked result and an error line, not an
 * exception. Two tests create the rig with start = false so that the index or the language files
 * are in place before start().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/framework_rig.hpp"

namespace quorvane {
namespace {

using namespace std::chrono_literals;
using platform::device_profile;
using support::framework_rig;
using testing::ElementsAre;
using testing::IsEmpty;

// The 8 by 4 picture holds two 4 by 4 frames side by side, left as frame 1 and right as frame 2.
void write_sheet(framework_rig& rig, const std::string& name) {
  rig.write_picture("res/" + name + ".png", {8, 4});
  rig.write_resource("res/" + name + ".jsn", R"({"names": {"left": 1, "right": 2}, "options": {"frames": [
      {"x": 0, "y": 0, "width": 4, "height": 4}, {"x": 4, "y": 0, "width": 4, "height": 4}]}})");
}

TEST(resources, the_game_folder_overrides_res_and_android_goes_by_the_index) {
  for (const bool is_android : {false, true}) {
    framework_rig rig(
        {.platform = {.device = is_android ? device_profile::android() : device_profile::desktop()},
         .start = false});
    rig.write_resource("index.jsn", R"({"game/res/listed.jsn": 1})");
    rig.write_resource("game/res/listed.jsn", "1");
    rig.write_resource("game/res/unlisted.jsn", "2");
    rig.start();

    EXPECT_EQ(rig->res.getFileName("listed.jsn"), "res/listed.jsn");
    rig->res.priority_path = "game";
    EXPECT_EQ(rig->res.readObjfromFile("listed.jsn"), 1);
    // The file is written for both devices, but Android goes by index.jsn, which names only
    // listed.jsn, so there the lookup falls back to the res/ path.
    EXPECT_EQ(rig->res.getFileName("unlisted.jsn"),
              is_android ? "res/unlisted.jsn" : "game/res/unlisted.jsn");
    EXPECT_EQ(rig->res.getFileName("x/quorvane/a.png"), "x/quorvane/a.png");
  }
}

TEST(resources, the_app_overrides_the_frameworks_pictures_and_layouts) {
  framework_rig rig;
  for (const char* name : {"quorvane_app/images/a.png", "quorvane_app/images/dark/b.png",
                           "quorvane_app/tui/a.tui", "res/ccb/a.tui"}) {
    rig.write_resource(name, "");
  }
  // The dark folder is tried first, then the plain one, and the framework's own path comes last:
  // a.png has no dark copy, and b.png has nothing but a dark one.
  EXPECT_EQ(rig->files.get_quorvane_image_path("b.png", "dark"), "quorvane_app/images/dark/b.png");
  EXPECT_EQ(rig->files.get_quorvane_image_path("a.png", "dark"), "quorvane_app/images/a.png");
  EXPECT_EQ(rig->files.get_quorvane_image_path("b.png"), "quorvane/images/b.png");
  // Both app folders hold a.tui, and res/ccb wins over quorvane_app/tui.
  EXPECT_EQ(rig->files.get_quorvane_tui_path("a.tui"), "res/ccb/a.tui");
  EXPECT_EQ(rig->files.get_quorvane_tui_path("b.tui"), "quorvane/tui/b.tui");
}

TEST(resources, images_and_sprites_come_from_named_frames) {
  framework_rig rig;
  write_sheet(rig, "sheet");
  EXPECT_EQ(rig->res.newImage(rig.root(), image_spec{"sheet.jsn", "right"}).frame(), 2);
  auto* sprite = rig->res.newSprite(rig.root(), {"sheet.jsn", "right"});
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->sequence().time, 200ms);
  EXPECT_THAT(rig.error_lines, IsEmpty());

  // An unknown frame name leaves the sprite on frame 2. This call and the two failed images below
  // together log three errors.
  sprite->setFramebyName("middle");
  EXPECT_EQ(sprite->frame(), 2);
  EXPECT_EQ(rig->res.newImage(rig.root(), "nowhere.png").width(), 0);
  EXPECT_EQ(rig->res.newImage(rig.root(), image_spec{"nowhere.jsn", "left"}).width(), 0);
  EXPECT_EQ(rig.error_lines.size(), 3U);
}

TEST(resources, a_preload_takes_one_step_for_each_sheet_that_is_not_loaded) {
  framework_rig rig;
  write_sheet(rig, "a");
  write_sheet(rig, "b");
  rig.write_resource(
      "res/dat/tils.jsn",
      R"([{"type": "map", "fn": "a.jsn"}, {"type": "game", "fn": "b.jsn"}, {"type": "map", "fn": "lost.jsn"}])");
  const auto steps_for = [&](const std::optional<std::string>& type) {
    bool done = false;
    rig->res.load_imagelist(type, rig.life, [&] { done = true; });
    int steps = 0;
    // Each advance counts as one step; the cap of ten ends the loop if the callback does not come.
    for (; !done && steps < 10; ++steps) rig.advance(100ms);
    return steps;
  };

  // Two map sheets and a closing step make 3. The lost sheet is not tried again the second time,
  // so just the closing step is left. Without a type, b.jsn is still to be loaded, which makes 2.
  EXPECT_EQ(steps_for("map"), 3);
  EXPECT_EQ(steps_for("map"), 1);
  EXPECT_EQ(steps_for({}), 2);
  const auto kept = rig->res.newImagesheet("b.jsn");
  // Unloading by type leaves the game sheet b.jsn alone, so the same object comes back. Unloading
  // without a type drops the whole list, and the next preload takes 3 + 1 steps.
  rig->res.unload_imagelist("map");
  EXPECT_EQ(rig->res.newImagesheet("b.jsn"), kept);
  rig->res.unload_imagelist();
  EXPECT_EQ(steps_for({}), 4);
  EXPECT_NE(rig->res.newImagesheet("b.jsn"), kept);
}

TEST(language, later_files_win_and_placeholders_are_filled_once) {
  framework_rig rig({.start = false});
  rig.ship_info({{"lang", "DE"}});
  rig.write_resource("quorvane_app/lang/lang.jsn",
                     R"({"adserror_title": "app", "both": "app", "twice": "{1}{1} {2} {who}",
      "store": {"apple": "A", "google": "G"}})");
  rig.write_resource("quorvane_app/lang/lang_de.jsn", R"({"both": "deutsch"})");
  rig.start();
  const auto& lang = rig->lang;

  EXPECT_EQ(lang.getString("adserror_title"), "app");
  EXPECT_EQ(lang.getFirstString({"none", "both", "store"}), "deutsch");
  EXPECT_EQ(lang.getFirstString({"none"}), "");
  // The entry is an object with one text per store, and the lookup picks the apple one here.
  EXPECT_EQ(lang.getString("store"), "A");
  // A placeholder without an argument stays as written. Inserted text is not searched again: in
  // the next call the {2} put in for {1} survives, while the template's own {2} becomes 0.5.
  EXPECT_EQ(lang.getString("twice", 5), "55 {2} {who}");
  EXPECT_EQ(lang.getString("twice", "{2}", 0.5), "{2}{2} 0.5 {who}");
  EXPECT_EQ(lang.getString("twice", {{"who", "me"}}), "{1}{1} {2} me");
  EXPECT_THAT(rig.error_lines, IsEmpty());
  EXPECT_EQ(lang.getString("none"), "!!MISSING!![none]");
  EXPECT_EQ(rig.errors_with("mgr_lang  !!MISSING!![none]"), 1U);
}

TEST(audio, music_starts_once_and_obeys_its_switch) {
  framework_rig rig;
  rig.write_resource("res/audio/m_a.mp3", "");
  rig.write_resource("quorvane/audio/m_b.mp3", "");
  rig->audio.playMusic("a");
  // The song is already playing, so this call starts nothing and adds no entry to played.
  rig->audio.playMusic("a");
  rig->data.set(category::app, "Settings.Music", 0);
  rig->audio.playMusic("b");
  EXPECT_EQ(rig.audio.music, "m_a.mp3");

  rig->data.set(category::app, "Settings.Music", 1);
  rig->audio.stopMusic();
  rig->audio.playMusic("a");
  rig->audio.playMusic("b", 1);
  EXPECT_THAT(rig.audio.played, ElementsAre("m_a.mp3", "m_a.mp3", "m_b.mp3"));
  EXPECT_EQ(rig.audio.music_plays, 1);

  // Asking for a song without a file still ends the one that is playing.
  rig->audio.playMusic("c");
  EXPECT_EQ(rig.audio.music, "");
  EXPECT_EQ(rig.errors_with("get audio path error not found\taudio/m_c.mp3"), 1U);
}

TEST(audio, effects_take_the_lowest_free_channel_and_pause_together) {
  framework_rig rig;
  rig.write_resource("res/audio/s_pop.mp3", "");
  rig.audio.hold_effects = true;
  rig->audio.playSound("pop");
  rig->audio.playSound("pop");
  rig.audio.stop(2);
  // The frame passes on the report that channel 2 has stopped, so the third sound gets channel 2
  // again instead of 4.
  rig.host().frame();
  rig->audio.playSound("pop");
  EXPECT_TRUE(rig.audio.is_playing(2) && rig.audio.is_playing(3) && !rig.audio.is_playing(4));

  // The late report of the stopped sound must not make it forget the new one on that channel.
  rig->audio.stopSound();
  rig->audio.playSound("pop");
  rig.host().frame();
  rig->audio.pauseAudio();
  EXPECT_TRUE(rig.audio.is_paused(2));
  rig->audio.resumeAudio();
  EXPECT_TRUE(rig.audio.is_playing(2));

  rig->data.set(category::app, "Settings.Sound", 0);
  rig->audio.playSound("pop");
  // Three sounds before stopSound and one after it make 4; the one asked for with the switch off
  // is not played.
  EXPECT_EQ(rig.audio.played.size(), 4U);
}

TEST(audio, preloaded_clicks_need_no_channel_in_the_simulator) {
  framework_rig rig({.platform = {.device = device_profile::simulator()}});
  rig.write_resource("res/audio/s_click.mp3", "");
  rig.write_resource("res/audio/s_pop.mp3", "");
  rig->audio.preloadEventSounds({"audio/s_click.mp3", "audio/s_lost.mp3", "audio/s_pop.mp3"});
  rig->audio.playSound("click");
  // Both existing files were preloaded, yet the click occupies no channel while pop takes channel
  // 2.
  EXPECT_FALSE(rig.audio.is_playing(2));
  rig->audio.playSound("pop");
  EXPECT_TRUE(rig.audio.is_playing(2));
  EXPECT_THAT(rig.audio.played, ElementsAre("s_click.mp3", "s_pop.mp3"));
}

}  // namespace
}  // namespace quorvane
