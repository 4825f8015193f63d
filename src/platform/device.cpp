/*
 * Builds ready-made device profiles that name only the fields differing from the defaults in
 * device_profile, with the iPad and Amazon ones starting from a sibling's profile.
 */
#include "platform/device.hpp"

namespace platform {

device_profile device_profile::desktop() {
  return {};
}

device_profile device_profile::simulator() {
  return {.environment = "simulator"};
}

device_profile device_profile::iphone() {
  return {.platform_name = "iPhone OS",
          .platform_version = "10.2",
          .target_store = "apple",
          .model = "iPhone",
          .architecture = "iPhone8,4",
          .has_back_key = false};
}

// Built on iphone(), so a change to its version or its missing back key shows here too.
device_profile device_profile::ipad() {
  device_profile profile = iphone();
  profile.model = "iPad";
  profile.architecture = "iPad4,1";
  return profile;
}

// The back key stays, as the default has it.
device_profile device_profile::android() {
  return {.platform_name = "Android",
          .platform_version = "7.0",
          .target_store = "google",
          .model = "Android phone",
          .architecture = "ARM",
          .width_inches = 2.4F,
          .height_inches = 4.3F};
}

device_profile device_profile::amazon() {
  device_profile profile = android();
  profile.target_store = "amazon";
  profile.model = "Amazon tablet";
  profile.width_inches = 3.7F;
  profile.height_inches = 5.9F;
  return profile;
}

}  // namespace platform
