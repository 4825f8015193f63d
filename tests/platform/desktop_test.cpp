/*
 * Tests the desktop platform's start rules, path check and sound against a real scratch folder,
 * with SDL's dummy driver in place of a sound device.
 */
#include <cstdlib>

#include <gmock/gmock.h>

#include "platform/desktop/installation.hpp"
#include "platform/desktop/sdl_audio.hpp"
#include "support/paths.hpp"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(installations, keep_their_identity_and_refuse_a_second_copy) {
  const support::scratch_dir scratch;
  desktop_options options{.app_folder = "app/one", .data_dir = scratch.path(), .resources = scratch.path()};
  // Each call is one short run: the installation is a temporary, gone when the call returns, so it
  // does not block the next start. `running` below stays alive and does.
  const auto start = [&] { return installation(options).device_id(); };
  EXPECT_THAT(start, ThrowsMessage<startup_error>(HasSubstr("resources are missing")));

  scratch.write("res/anything", "");
  const std::string first_id = start();
  const installation running(options);
  EXPECT_EQ(running.device_id(), first_id);
  EXPECT_THAT(start, ThrowsMessage<startup_error>(HasSubstr("already running")));
  options.app_folder = "app/other";
  EXPECT_NE(start(), first_id);
}

TEST(files, names_that_leave_their_folder_are_known) {
  for (const char* name : {"a.png", "ads/a..b.png", "./a"}) EXPECT_TRUE(stays_inside(name)) << name;
  // In the last name one `..` undoes `a` and the second climbs out of the folder.
  for (const char* name : {"", "/etc/passwd", "..", "a/../../b"}) EXPECT_FALSE(stays_inside(name)) << name;
}

/// Ten seconds of silence, 8 bits at 8000 Hz.
std::string silent_wave() {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes, at which a plain C string would end. Ten seconds of 8000
  // one-byte samples make 80'000, and unsigned samples are silent at the middle value, 0x80.
  return "RIFF\xa4\x38\x01\0WAVEfmt \x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x40\x1f\0\0\x01\0\x08\0"s +
         "data\x80\x38\x01\0"s + std::string(80'000, '\x80');
}

TEST(sound, channels_pause_with_the_app_and_report_their_end) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  const support::scratch_dir scratch;
  const auto wave = scratch.write("silence.wav", silent_wave());
  const auto audio = open_audio();
  const lifetime life;
  int ended = 0;

  ASSERT_TRUE(audio->play_music(wave, std::nullopt));
  ASSERT_TRUE(audio->play_effect(wave, 2, life, [&] { ++ended; }));
  EXPECT_FALSE(audio->play_effect(wave, 2, life, {}));
  EXPECT_FALSE(audio->play_effect(scratch.path() / "missing.wav", 3, life, {}));

  // Channel 2 is paused by itself before the app is suspended, so resuming must wake the music and
  // leave this channel paused.
  audio->pause(2);
  audio->set_suspended(true);
  EXPECT_TRUE(audio->is_paused(audio_device::music_channel));
  audio->set_suspended(false);
  EXPECT_TRUE(audio->is_playing(audio_device::music_channel));
  EXPECT_TRUE(audio->is_paused(2));

  audio->stop(2);
  // The end is reported by poll(), not from inside stop().
  EXPECT_EQ(ended, 0);
  audio->poll();
  EXPECT_EQ(ended, 1);
}

}  // namespace
}  // namespace platform
