// Stand-ins for the devices and outside services: they record what is asked, and tests script the answers.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/audio.hpp"
#include "platform/http.hpp"
#include "platform/services.hpp"

namespace support {

/// Plays every file that exists. An effect ends at the next frame, unless `hold_effects` is set.
class fake_audio : public platform::audio_device {
public:
  /// File names without their folder, in order: music, effects and event sounds alike.
  std::vector<std::string> played;
  /// The music that is on, or "".
  std::string music;
  std::optional<int> music_plays;
  bool hold_effects = false;
  bool ambient = false;

  bool play_music(const std::filesystem::path& file, std::optional<int> plays) override;
  bool play_effect(const std::filesystem::path& file, int channel, platform::tie life,
                   std::function<void()> on_done) override;
  bool preload_event_sound(const std::filesystem::path& file) override;
  void play_event_sound(const std::filesystem::path& file) override;
  void stop(int channel) override;
  void pause(int channel) override;
  void resume(int channel) override;
  bool is_playing(int channel) const override;
  bool is_paused(int channel) const override;
  void set_ambient_mixing() override { ambient = true; }
  void set_suspended(bool) override {}
  void poll() override;

private:
  struct sound {
    bool paused = false;
    platform::tie life;
    std::function<void()> on_done;
  };

  std::map<int, sound> channels_;
  std::vector<sound> ended_;
};

/// Answers each request at the next frame with whatever `respond` says; by default, that there is no network.
class fake_http : public platform::http_client {
public:
  std::vector<platform::http_request> requests;
  std::function<platform::http_response(const platform::http_request&)> respond;
  /// No answer comes while this is set.
  bool hold = false;

  void request(platform::http_request request, platform::tie life, platform::http_callback on_done) override;
  std::size_t pending_count() const override { return pending_.size(); }
  void poll(platform::milliseconds patience) override;

private:
  struct call {
    platform::http_request request;
    platform::tie life;
    platform::http_callback on_done;
  };

  std::vector<call> pending_;
};

struct fake_links : platform::link_opener {
  std::vector<std::string> opened;

  bool open_url(const std::string& url) override;
};

struct fake_analytics : platform::analytics_events {
  std::optional<std::string> api_key;
  std::vector<std::pair<std::string, platform::text_fields>> events;

  void init(const std::string& key) override { api_key = key; }
  void log_event(const std::string& name, const platform::text_fields& params) override;
};

struct fake_notifications : platform::local_notifications {
  struct entry {
    /// One of the two, as it was scheduled.
    std::optional<std::int64_t> in_seconds;
    std::optional<std::int64_t> at_epoch;
    platform::notification content;
  };

  std::map<id, entry> pending;
  bool permission_asked = false;
  int badge = 0;
  id last_id = 0;

  void request_permission() override { permission_asked = true; }
  int badge_number() const override { return badge; }
  void set_badge_number(int count) override { badge = count; }
  std::optional<id> schedule_in(std::int64_t seconds, const platform::notification& content) override;
  std::optional<id> schedule_at(std::int64_t epoch_seconds, const platform::notification& content) override;
  void cancel(id scheduled) override { pending.erase(scheduled); }
  void cancel_all() override { pending.clear(); }
};

/// Records its calls as "name" or "name argument". Tests send the networks' events with report().
struct fake_ad_networks : platform::ad_networks {
  using ad_networks::report;

  std::vector<std::string> calls;
  platform::ad_network_config config;
  std::vector<platform::text_fields> adjust_events;
  float banner_height = 0;
  bool video_loaded = false;
  bool takes_back_key = false;
  std::optional<std::string> advertising_id;
  /// Gives the plugin a scrambler of its own, unlike the real one: each byte one up.
  bool scrambles = false;

  void ad_init(const platform::ad_network_config& given, platform::tie life, listener on_event) override;
  void ad_banner_show(int yalign, int) override { calls.push_back("banner_show " + std::to_string(yalign)); }
  void ad_banner_hide() override { calls.emplace_back("banner_hide"); }
  float ad_banner_height() const override { return banner_height; }
  void ad_interstitial_show() override { calls.emplace_back("interstitial_show"); }
  void ad_interstitial_hide() override { calls.emplace_back("interstitial_hide"); }
  void ad_moreapps_show() override { calls.emplace_back("moreapps_show"); }
  bool ad_rewardedvideo_loaded() const override { return video_loaded; }
  void ad_rewardedvideo_show() override { calls.emplace_back("rewardedvideo_show"); }
  void ad_rewardedvideo_sort(const std::string& order) override { calls.push_back("video_sort " + order); }
  void te_adjust_track_event(const platform::text_fields& event) override { adjust_events.push_back(event); }
  void fb_event_level_completeFT(int level) override { calls.push_back("level_ft " + std::to_string(level)); }
  bool go_back() override { return takes_back_key; }
  std::optional<std::string> getifa() const override { return advertising_id; }
  std::optional<std::string> string_encode(std::string_view text) const override;
  std::optional<std::string> string_decode(std::string_view text) const override;
};

}  // namespace support
