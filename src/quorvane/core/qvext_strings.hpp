// The scrambling of the "zzz" files as the native bridge offers it: the plugin's own where it has one, else
// the framework's scrambler, which gives the same bytes. Files are read before the modules that the bridge
// leans on exist, so this part stands apart, and the bridge hands it the plugin once that is loaded.
#pragma once

#include <string>
#include <string_view>

#include "platform/services.hpp"
#include "quorvane/core/enc.hpp"

namespace quorvane {

class qvext_strings {
public:
  explicit qvext_strings(const enc& scrambler) : enc_(scrambler) {}

  /// From then on the plugin is asked first.
  void use_plugin(const platform::ad_networks& plugin) { plugin_ = &plugin; }

  std::string string_encode(std::string_view text) const;
  std::string string_decode(std::string_view text) const;

private:
  const enc& enc_;
  const platform::ad_networks* plugin_ = nullptr;
};

}  // namespace quorvane
