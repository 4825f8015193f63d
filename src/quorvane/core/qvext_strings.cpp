/*
 * Asks the plugin first, if one has been set, and turns to the framework's scrambler when there is
 * none or it answers with nothing.
 */
#include "quorvane/core/qvext_strings.hpp"

namespace quorvane {

std::string qvext_strings::string_encode(std::string_view text) const {
  if (plugin_) {
    if (auto scrambled = plugin_->string_encode(text)) return std::move(*scrambled);
  }
  return enc_.encode(text);
}

std::string qvext_strings::string_decode(std::string_view text) const {
  if (plugin_) {
    if (auto plain = plugin_->string_decode(text)) return std::move(*plain);
  }
  return enc_.decode(text);
}

}  // namespace quorvane
