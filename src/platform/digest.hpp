// Digests and URL escaping.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// In lower-case hexadecimal.
std::string md5(std::string_view data);
std::string sha1(std::string_view data);

/// Every byte but an ASCII letter, a digit or "_" becomes "%" and two lower-case hexadecimal digits.
std::string url_escape(std::string_view text);

}  // namespace platform
