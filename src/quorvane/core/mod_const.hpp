// What the framework is built to talk to: the API version, and the shipped settings that name the maker's
// server and hold the keys.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.hpp"

namespace quorvane {

struct mod_const {
  static constexpr int ver = 130;
  /// Among the resources, always as plain JSON: the scrambler's key is in it.
  static constexpr std::string_view settings_file = "quorvane/settings.jsn";

  /// Without a slash at its end. Empty when there is no server: nothing is then sent anywhere.
  std::string base_url;
  std::string scrambler_key;
  int scrambler_offset = 0;
  /// The first line of what a request's signature is made from. Never log it.
  std::string signature_prefix;

  /// `server` replaces the shipped address. Throws std::runtime_error when the file is missing or unsound or
  /// the address is not an http or https one.
  static mod_const load(const platform::file_system& files, const std::optional<std::string>& server);

  bool has_server() const { return !base_url.empty(); }
  std::string active_url() const { return base_url + "/a/"; }
  std::string fb_url() const { return base_url + "/fb/"; }
  std::string link_url() const { return base_url + "/l/"; }
  std::string log_url() const { return base_url + "/lg/"; }
  std::string redeem_url() const { return base_url + "/r/"; }
  std::string share_url() const { return base_url + "/s/"; }
};

}  // namespace quorvane
