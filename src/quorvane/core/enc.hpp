// The byte-wise scrambler of the "zzz" files. It keeps casual eyes out of saves; it is not encryption.
#pragma once

#include <string>
#include <string_view>

namespace quorvane {

class enc {
public:
  /// The key is not empty.
  enc(std::string key, int offset) : key_(std::move(key)), offset_(offset) {}

  std::string encode(std::string_view text, bool reverse = false) const;
  std::string decode(std::string_view text) const { return encode(text, true); }

private:
  std::string key_;
  int offset_;
};

}  // namespace quorvane
