// Reading and shortening UTF-8 text without ever cutting a character in two.
#pragma once

#include <string>
#include <string_view>

namespace platform {

/// Bytes that are not UTF-8 become replacement characters.
std::u32string code_points(std::string_view text);
std::size_t character_count(std::string_view text);

std::string_view first_characters(std::string_view text, std::size_t count);
std::string_view cut_to_bytes(std::string_view text, std::size_t max);
std::string_view without_last_character(std::string_view text);

}  // namespace platform
