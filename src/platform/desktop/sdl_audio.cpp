/*
 * Plays one piece of music, numbered effects and short event sounds through SDL_mixer. An effect's
 * callback does not run when its sound ends: poll() notices the idle channel, moves the effect to
 * ended_ and calls it from there, so callbacks run on the thread that polls. Decoded sounds stay
 * in a cache until the device is destroyed.
 */
#include "platform/desktop/sdl_audio.hpp"

#include <map>
#include <utility>
#include <vector>

#include <SDL_mixer.h>

#include "platform/desktop/quiet_stderr.hpp"
#include "platform/desktop/sdl.hpp"

namespace platform {
namespace {

/// Event sounds take any free channel above the numbered ones.
constexpr int event_channels = 8;
constexpr int channel_count = audio_device::last_effect_channel + 1 + event_channels;

bool is_effect_channel(int channel) {
  return channel >= audio_device::first_effect_channel && channel <= audio_device::last_effect_channel;
}

class sdl_audio final : public audio_device {
public:
  sdl_audio() : is_open_(subsystem_.started() && Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0) {
    if (!is_open_) return;
    Mix_AllocateChannels(channel_count);
    // Keeps the numbered channels out of the choice when an event sound asks for any free one.
    Mix_ReserveChannels(last_effect_channel + 1);
  }

  ~sdl_audio() override {
    if (!is_open_) return;
    // Playback stops before the samples are freed, and both go before the mixer closes. subsystem_
    // quits after this body.
    Mix_HaltChannel(-1);
    music_.reset();
    sounds_.clear();
    Mix_CloseAudio();
    Mix_Quit();
  }

  bool is_open() const { return is_open_; }

  bool play_music(const std::filesystem::path& file, std::optional<int> plays) override {
    stop(music_channel);
    music_.reset(Mix_LoadMUS(file.c_str()));
    return music_ && Mix_PlayMusic(music_.get(), plays.value_or(-1)) == 0;
  }

  bool play_effect(const std::filesystem::path& file, int channel, tie life,
                   std::function<void()> on_done) override {
    if (!is_effect_channel(channel) || Mix_Playing(channel) != 0) return false;
    Mix_Chunk* samples = sound(file);
    if (!samples || Mix_PlayChannel(channel, samples, 0) < 0) return false;
    // The effect before may have ended since the last poll(). Moved to ended_, it still gets its
    // callback instead of being overwritten.
    retire(channel);
    effects_[channel] = {std::move(life), std::move(on_done)};
    return true;
  }

  bool preload_event_sound(const std::filesystem::path& file) override { return sound(file) != nullptr; }

  void play_event_sound(const std::filesystem::path& file) override {
    // -1 takes a free unreserved channel; when all eight are busy, the sound is dropped.
    if (Mix_Chunk* samples = sound(file)) Mix_PlayChannel(-1, samples, 0);
  }

  // A stopped effect keeps its entry in effects_, so the next poll() finds its channel idle and
  // still runs its callback.
  void stop(int channel) override {
    if (is_effect_channel(channel)) Mix_HaltChannel(channel);
    if (channel != music_channel) return;
    Mix_HaltMusic();
    music_.reset();
  }

  void pause(int channel) override {
    // A channel that the app pauses during a suspension must stay paused when the suspension ends.
    std::erase(silenced_, channel);
    if (channel == music_channel) Mix_PauseMusic();
    if (is_effect_channel(channel)) Mix_Pause(channel);
  }

  void resume(int channel) override {
    if (channel == music_channel) Mix_ResumeMusic();
    if (is_effect_channel(channel)) Mix_Resume(channel);
  }

  bool is_playing(int channel) const override { return is_in_use(channel) && !is_paused(channel); }

  bool is_paused(int channel) const override {
    return is_in_use(channel) && (channel == music_channel ? Mix_PausedMusic() : Mix_Paused(channel)) != 0;
  }

  void set_suspended(bool suspended) override {
    // Resuming first makes a repeated call harmless: the list is emptied and built anew. Channels
    // that the app paused do not count as playing, so they are left alone.
    for (const int channel : std::exchange(silenced_, {})) resume(channel);
    for (int channel = music_channel; suspended && channel <= last_effect_channel; ++channel) {
      if (!is_playing(channel)) continue;
      pause(channel);
      // Only after pause(), which takes the channel off this list.
      silenced_.push_back(channel);
    }
  }

  void poll() override {
    for (int channel = first_effect_channel; channel <= last_effect_channel; ++channel) {
      if (effects_.contains(channel) && !is_in_use(channel)) retire(channel);
    }
    // The list is taken out first, since a callback may start another effect and so add to ended_.
    // Such an addition waits for the next poll().
    for (const effect& each : std::exchange(ended_, {})) {
      if (each.on_done && each.life.alive()) each.on_done();
    }
  }

private:
  struct effect {
    tie life;
    std::function<void()> on_done;
  };

  // True of a paused channel as well, so poll() does not take a pause for the end.
  static bool is_in_use(int channel) {
    return channel == music_channel ? Mix_PlayingMusic() != 0
                                    : is_effect_channel(channel) && Mix_Playing(channel) != 0;
  }

  /// Effects are short and come again and again, so each is decoded once.
  Mix_Chunk* sound(const std::filesystem::path& file) {
    // A file that failed to load leaves a null entry, and is tried again next time.
    auto& known = sounds_[file];
    if (!known) known.reset(Mix_LoadWAV(file.c_str()));
    return known.get();
  }

  void retire(int channel) {
    // Without an entry for the channel, extract() gives an empty handle and nothing happens.
    if (auto over = effects_.extract(channel)) ended_.push_back(std::move(over.mapped()));
  }

  // Declared before is_open_, whose initialiser reads it.
  sdl_subsystem subsystem_{SDL_INIT_AUDIO};
  bool is_open_;
  std::unique_ptr<Mix_Music, freed_by<Mix_FreeMusic>> music_;
  std::map<std::filesystem::path, std::unique_ptr<Mix_Chunk, freed_by<Mix_FreeChunk>>> sounds_;
  std::map<int, effect> effects_;
  std::vector<effect> ended_;
  /// Paused by the suspension rather than by the app.
  std::vector<int> silenced_;
};

}  // namespace

std::unique_ptr<audio_device> open_audio() {
  // Lasts until the function returns, and so covers the whole attempt to open a device.
  const quiet_stderr probing;
  auto device = std::make_unique<sdl_audio>();
  if (device->is_open()) return device;
  return std::make_unique<no_audio>();
}

}  // namespace platform
