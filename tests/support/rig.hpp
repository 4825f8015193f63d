// The headless platform as tests use it: scratch folders, recording stand-ins, and a list of the errors.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/headless.hpp"
#include "support/fakes.hpp"
#include "support/paths.hpp"

namespace support {

struct rig_options {
  /// Without one the rig has a scratch resource folder that holds only the system font.
  std::filesystem::path resources;
  platform::size content_size{640, 1136};
  platform::device_profile device = platform::device_profile::desktop();
  std::uint64_t seed = 1;
  /// libcurl in place of the stand-in, for tests with a loopback server.
  bool real_http = false;
  /// In place of the offscreen renderer, such as a window's. It must outlive the rig.
  platform::graphics* graphics = nullptr;

  /// Without these the service is absent, as on the desktop. They must outlive the rig.
  platform::social_network* social = nullptr;
  platform::game_network* games = nullptr;
  platform::share_sheet* sharing = nullptr;
};

class rig {
public:
  explicit rig(rig_options options = {});

  fake_audio audio;
  fake_http http;
  fake_links links;
  fake_analytics analytics;
  fake_notifications notifications;
  fake_ad_networks ads;
  /// What was reported to the stage's error signal.
  std::vector<std::string> errors;

  platform::headless& host() { return *host_; }
  platform::runtime& runtime() { return host_->runtime(); }
  platform::stage& stage() { return runtime().stage; }
  platform::group& root() { return stage().root(); }

  /// A new runtime on the same folders and calendar, as after quitting. Destroy the app's modules first.
  void restart();

  /// These two write into the scratch resource folder.
  void write_resource(const std::string& name, std::string_view content);
  void write_picture(const std::string& name, platform::pixel_size size, platform::color fill = {});

  /// The pixel of the screen at that point, as red, green, blue and alpha.
  std::array<std::uint8_t, 4> pixel_at(platform::point at);

private:
  void start_host(std::int64_t epoch_seconds);

  rig_options options_;
  scratch_dir scratch_;
  platform::absent_services absent_;
  platform::lifetime life_;
  std::unique_ptr<platform::headless> host_;
};

}  // namespace support
