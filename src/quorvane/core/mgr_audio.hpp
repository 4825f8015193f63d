// The music and the sound effects, under the player's two switches.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/runtime.hpp"
#include "quorvane/core/device_info.hpp"
#include "quorvane/core/mgr_res.hpp"

namespace quorvane {

class mgr_audio {
public:
  /// The app values that silence the music and the effects while they are 0.
  static constexpr std::string_view music_switch = "Settings.Music";
  static constexpr std::string_view sound_switch = "Settings.Sound";

  mgr_audio(platform::runtime& runtime, const mgr_res& res, const mod_data& data, const device_info& device)
      : runtime_(runtime), res_(res), data_(data), device_(device) {}

  void init();
  /// Keeps these sounds ("audio/s_click.mp3") loaded. The first that is missing ends the list.
  void preloadEventSounds(const std::vector<std::string>& paths);

  bool is_music_on() const { return is_on(music_switch); }
  bool is_sound_on() const { return is_on(sound_switch); }

  /// Streams "audio/m_<id>.mp3" that many times, or without end. Music that is on already just goes on.
  void playMusic(std::string_view id, std::optional<int> plays = std::nullopt);
  void stopMusic();
  void pauseMusic();
  void resumeMusic();

  /// Plays "audio/s_<name>.mp3" once.
  void playSound(std::string_view name);
  void stopSound();
  void pauseSound();
  void resumeSound();

  /// The effects and the music together.
  void stopAudio();
  void pauseAudio();
  void resumeAudio();

private:
  bool is_on(std::string_view setting) const;
  int free_channel() const;

  platform::runtime& runtime_;
  const mgr_res& res_;
  const mod_data& data_;
  const device_info& device_;
  /// Empty while there is no music.
  std::string music_id_;
  std::set<int> sound_channels_;
  std::map<std::string, std::filesystem::path> event_sounds_;
  platform::lifetime effects_;
};

}  // namespace quorvane
