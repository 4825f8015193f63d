// Sound: one music stream, effects on numbered channels, and short event sounds that need no channel.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "platform/lifetime.hpp"

namespace platform {

class audio_device {
public:
  static constexpr int music_channel = 1;
  static constexpr int first_effect_channel = 2;
  static constexpr int last_effect_channel = 32;

  virtual ~audio_device() = default;

  /// Streams the file on the music channel, `plays` times or without end. False when it cannot be played.
  virtual bool play_music(const std::filesystem::path& file, std::optional<int> plays) = 0;
  /// False when the file cannot be played or the channel is busy. Otherwise `on_done` runs in a later frame,
  /// when the sound has ended or been stopped.
  virtual bool play_effect(const std::filesystem::path& file, int channel, tie life,
                           std::function<void()> on_done) = 0;

  virtual bool preload_event_sound(const std::filesystem::path& file) = 0;
  virtual void play_event_sound(const std::filesystem::path& file) = 0;

  virtual void stop(int channel) = 0;
  virtual void pause(int channel) = 0;
  virtual void resume(int channel) = 0;
  /// Sounding now: not paused.
  virtual bool is_playing(int channel) const = 0;
  virtual bool is_paused(int channel) const = 0;

  /// Lets other apps' sound play along with ours, as it always does on the desktop.
  virtual void set_ambient_mixing() {}
  /// The runtime silences the device while the app is suspended.
  virtual void set_suspended(bool suspended) = 0;
  /// The runtime calls this once a frame; it reports the effects that have ended.
  virtual void poll() = 0;
};

/// A machine without a sound card: it refuses every sound.
class no_audio final : public audio_device {
public:
  bool play_music(const std::filesystem::path&, std::optional<int>) override { return false; }
  bool play_effect(const std::filesystem::path&, int, tie, std::function<void()>) override { return false; }
  bool preload_event_sound(const std::filesystem::path&) override { return false; }
  void play_event_sound(const std::filesystem::path&) override {}
  void stop(int) override {}
  void pause(int) override {}
  void resume(int) override {}
  bool is_playing(int) const override { return false; }
  bool is_paused(int) const override { return false; }
  void set_suspended(bool) override {}
  void poll() override {}
};

}  // namespace platform
