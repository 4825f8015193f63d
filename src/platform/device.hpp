// What the device says about itself.
#pragma once

#include <string>

namespace platform {

struct device_profile {
  /// "device" or "simulator".
  std::string environment = "device";
  /// "iPhone OS", "Android", "Win" or "Linux".
  std::string platform_name = "Linux";
  std::string platform_version;
  /// "apple", "google", "amazon" or "none".
  std::string target_store = "none";
  std::string model = "Desktop";
  /// The hardware identifier, such as "iPad4,1".
  std::string architecture;
  /// The year and number of the platform's build. From 2013.2100 on it has the newer display conventions.
  std::string build = "2026.3000";
  float width_inches = 0;
  float height_inches = 0;
  std::string language = "en";
  std::string country = "US";
  std::string device_id = "00000000-0000-4000-8000-000000000001";
  std::string package_name = "tessarune";
  bool has_back_key = true;

  static device_profile desktop();
  static device_profile simulator();
  static device_profile iphone();
  static device_profile ipad();
  static device_profile android();
  static device_profile amazon();
};

}  // namespace platform
