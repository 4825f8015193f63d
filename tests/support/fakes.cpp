/*
 * Replaces the device's services with fakes that note what they are asked for and answer from
 * settings a test can change. Sound and network callbacks are queued and run only in poll(), so a
 * test decides when they arrive, and they are dropped if their tie is no longer alive by then.
 */
#include "support/fakes.hpp"

#include <utility>

namespace support {

namespace fs = std::filesystem;

bool fake_audio::play_music(const fs::path& file, std::optional<int> plays) {
  if (!fs::exists(file)) return false;
  music = file.filename();
  music_plays = plays;
  played.push_back(music);
  // Takes the place of earlier music, with no callback to run at its end.
  channels_[music_channel] = {};
  return true;
}

bool fake_audio::play_effect(const fs::path& file, int channel, platform::tie life,
                             std::function<void()> on_done) {
  // A busy channel refuses a second sound, which is then not noted as played either.
  if (!fs::exists(file) || channels_.contains(channel)) return false;
  played.push_back(file.filename());
  channels_[channel] = {false, std::move(life), std::move(on_done)};
  return true;
}

bool fake_audio::preload_event_sound(const fs::path& file) {
  return fs::exists(file);
}

void fake_audio::play_event_sound(const fs::path& file) {
  played.push_back(file.filename());
}

void fake_audio::stop(int channel) {
  if (channel == music_channel) music.clear();
  // The callback waits in ended_ for the next poll(), whether the sound was stopped or ran out. An
  // unused channel adds nothing.
  if (auto over = channels_.extract(channel)) ended_.push_back(std::move(over.mapped()));
}

void fake_audio::pause(int channel) {
  // Without the test, the index operator would create an entry for an idle channel.
  if (channels_.contains(channel)) channels_[channel].paused = true;
}

void fake_audio::resume(int channel) {
  if (channels_.contains(channel)) channels_[channel].paused = false;
}

bool fake_audio::is_playing(int channel) const {
  return channels_.contains(channel) && !channels_.at(channel).paused;
}

bool fake_audio::is_paused(int channel) const {
  return channels_.contains(channel) && channels_.at(channel).paused;
}

void fake_audio::poll() {
  // Goes from the highest channel down and halts at the music, which plays on until it is stopped.
  // Each stop() removes an entry, so the loop ends.
  while (!hold_effects && !channels_.empty() && channels_.rbegin()->first != music_channel) {
    stop(channels_.rbegin()->first);
  }
  // The list is emptied before the callbacks run, so a sound stopped by one of them waits for the
  // next poll().
  for (const sound& each : std::exchange(ended_, {})) {
    if (each.on_done && each.life.alive()) each.on_done();
  }
}

void fake_http::request(platform::http_request request, platform::tie life, platform::http_callback on_done) {
  // Copied here before the next line moves it away.
  requests.push_back(request);
  pending_.push_back({std::move(request), std::move(life), std::move(on_done)});
}

void fake_http::poll(platform::milliseconds /*patience*/) {
  if (hold) return;
  // A request made inside a callback joins the new, empty list and is answered by the next poll().
  for (const call& each : std::exchange(pending_, {})) {
    if (!each.life.alive()) continue;
    // Without a respond function each live request fails as if offline.
    const auto response = respond ? respond(each.request) : platform::http_response{.error = "no network"};
    if (each.on_done) each.on_done(response);
  }
}

bool fake_links::open_url(const std::string& url) {
  opened.push_back(url);
  return true;
}

void fake_analytics::log_event(const std::string& name, const platform::text_fields& params) {
  events.emplace_back(name, params);
}

std::optional<fake_notifications::id> fake_notifications::schedule_in(std::int64_t seconds,
                                                                      const platform::notification& content) {
  // The id is raised first, so the key stored and the id returned are the same.
  pending[++last_id] = {.in_seconds = seconds, .content = content};
  return last_id;
}

std::optional<fake_notifications::id> fake_notifications::schedule_at(std::int64_t epoch_seconds,
                                                                      const platform::notification& content) {
  pending[++last_id] = {.at_epoch = epoch_seconds, .content = content};
  return last_id;
}

std::optional<std::string> fake_ad_networks::string_encode(std::string_view text) const {
  if (!scrambles) return std::nullopt;
  std::string result(text);
  // Shifts each byte by one, so "ab" becomes "bc", and string_decode() shifts it back.
  for (char& byte : result) ++byte;
  return result;
}

std::optional<std::string> fake_ad_networks::string_decode(std::string_view text) const {
  if (!scrambles) return std::nullopt;
  std::string result(text);
  for (char& byte : result) --byte;
  return result;
}

void fake_ad_networks::ad_init(const platform::ad_network_config& given, platform::tie life,
                               listener on_event) {
  // Kept for tests to look at before the base class takes over the tie and the listener.
  config = given;
  ad_networks::ad_init(given, std::move(life), std::move(on_event));
}

}  // namespace support
