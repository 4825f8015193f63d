// The device in the terms that file names, server requests and the ads use.
#pragma once

#include <optional>
#include <string>

#include "platform/runtime.hpp"
#include "quorvane/core/mod_data.hpp"

namespace quorvane {

class device_info {
public:
  device_info(const platform::runtime& runtime, const mod_data& data) : runtime_(runtime), data_(data) {}

  /// "apple", "google" or "amazon". A device without a store counts as "apple".
  std::string get_target() const;
  /// 1, 2 or 3 for those.
  std::optional<int> get_target_type() const;
  /// "mobile" or "tablet".
  std::string get_device() const { return is_tablet() ? "tablet" : "mobile"; }
  int get_device_type() const { return is_tablet() ? 2 : 1; }
  /// 1 for portrait, 2 for landscape.
  int get_orientation_type() const { return is_portrait() ? 1 : 2; }
  /// An Apple device's advertising identifier, else the platform's device identifier.
  const std::string& get_device_id() const;

  bool is_simulator() const { return runtime_.device.environment == "simulator"; }
  bool is_android() const { return runtime_.device.platform_name == "Android"; }
  bool is_apple() const { return runtime_.device.platform_name == "iPhone OS"; }

  /// In content units: the height last measured, else the usual one for such a device.
  float get_smartbanner_height() const;

private:
  bool is_tablet() const;
  bool is_portrait() const;

  const platform::runtime& runtime_;
  const mod_data& data_;
  mutable std::string device_id_;
};

}  // namespace quorvane
