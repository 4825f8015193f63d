#include "quorvane/core/mgr_audio.hpp"

#include <fmt/core.h>

namespace quorvane {
namespace {

using device = platform::audio_device;

}  // namespace

void mgr_audio::init() {
  if (runtime_.device.target_store == "apple") runtime_.audio.set_ambient_mixing();
}

void mgr_audio::preloadEventSounds(const std::vector<std::string>& paths) {
  event_sounds_.clear();
  for (const auto& name : paths) {
    const auto file = res_.loadSound(name);
    if (!file) return;
    if (runtime_.audio.preload_event_sound(*file)) event_sounds_[name] = *file;
  }
}

void mgr_audio::playMusic(std::string_view id, std::optional<int> plays) {
  if (!is_music_on() || id == music_id_) return;
  stopMusic();
  const auto file = res_.loadStream(fmt::format("audio/m_{}.mp3", id));
  if (file && runtime_.audio.play_music(*file, plays)) music_id_ = id;
}

void mgr_audio::stopMusic() {
  if (music_id_.empty()) return;
  runtime_.audio.stop(device::music_channel);
  music_id_.clear();
}

void mgr_audio::pauseMusic() {
  if (runtime_.audio.is_playing(device::music_channel)) runtime_.audio.pause(device::music_channel);
}

void mgr_audio::resumeMusic() {
  if (runtime_.audio.is_paused(device::music_channel)) runtime_.audio.resume(device::music_channel);
}

void mgr_audio::playSound(std::string_view name) {
  if (!is_sound_on()) return;
  const std::string path = fmt::format("audio/s_{}.mp3", name);
  if (const auto ready = event_sounds_.find(path);
      ready != event_sounds_.end() && (device_.is_simulator() || device_.is_android())) {
    runtime_.audio.play_event_sound(ready->second);
    return;
  }

  const auto file = res_.loadSound(path);
  const int channel = free_channel();
  if (file && runtime_.audio.play_effect(*file, channel, effects_,
                                         [this, channel] { sound_channels_.erase(channel); })) {
    sound_channels_.insert(channel);
  }
}

void mgr_audio::stopSound() {
  // The ends of these sounds are reported later, when their channels may have new ones.
  effects_.renew();
  for (const int channel : sound_channels_) runtime_.audio.stop(channel);
  sound_channels_.clear();
}

void mgr_audio::pauseSound() {
  for (const int channel : sound_channels_) {
    if (runtime_.audio.is_playing(channel)) runtime_.audio.pause(channel);
  }
}

void mgr_audio::resumeSound() {
  for (const int channel : sound_channels_) {
    if (runtime_.audio.is_paused(channel)) runtime_.audio.resume(channel);
  }
}

void mgr_audio::stopAudio() {
  stopSound();
  stopMusic();
}

void mgr_audio::pauseAudio() {
  pauseSound();
  pauseMusic();
}

void mgr_audio::resumeAudio() {
  resumeSound();
  resumeMusic();
}

bool mgr_audio::is_on(std::string_view setting) const {
  return data_.get(category::app, setting) != 0;
}

int mgr_audio::free_channel() const {
  for (int channel = device::first_effect_channel; channel <= device::last_effect_channel; ++channel) {
    if (!sound_channels_.contains(channel)) return channel;
  }
  return device::first_effect_channel;
}

}  // namespace quorvane
