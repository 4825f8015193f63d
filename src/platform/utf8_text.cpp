/*
 * Counts and cuts UTF-8 by telling the bytes that start a character from those that continue one.
 * The shortened results are views into the caller's text, which must outlive them.
 */
#include "platform/utf8_text.hpp"

#include <algorithm>

#include <utf8cpp/utf8.h>

namespace platform {
namespace {

bool continues_a_character(char byte) {
  // Continuing bytes have the bits 10xxxxxx, 0x80 to 0xBF.
  return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

}  // namespace

std::u32string code_points(std::string_view text) {
  return utf8::utf8to32(utf8::replace_invalid(text));
}

std::size_t character_count(std::string_view text) {
  return text.size() - std::ranges::count_if(text, continues_a_character);
}

std::string_view first_characters(std::string_view text, std::size_t count) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Stops at the start of the first character too many: "né!" cut to 2 characters keeps 3 bytes.
    if (!continues_a_character(text[i]) && seen++ == count) return text.substr(0, i);
  }
  return text;
}

std::string_view cut_to_bytes(std::string_view text, std::size_t max) {
  // Below this line `text[max]` exists. It is the first byte left out, and the cut moves back
  // while that byte continues a character: "né" cut to 2 bytes gives "n".
  if (text.size() <= max) return text;
  while (max > 0 && continues_a_character(text[max])) --max;
  return text.substr(0, max);
}

std::string_view without_last_character(std::string_view text) {
  return text.empty() ? text : cut_to_bytes(text, text.size() - 1);
}

}  // namespace platform
