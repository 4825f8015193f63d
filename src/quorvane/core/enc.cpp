#include "quorvane/core/enc.hpp"

namespace quorvane {

std::string enc::encode(std::string_view text, bool reverse) const {
  std::string result(text);
  for (std::size_t position = 1; position <= result.size(); ++position) {
    // One key byte is skipped each time round.
    const std::size_t index = (position + position / key_.size() - 1) % key_.size();
    const int shift = static_cast<unsigned char>(key_[index]) + offset_;
    char& byte = result[position - 1];
    byte = static_cast<char>(byte + (reverse ? -shift : shift));
  }
  return result;
}

}  // namespace quorvane
