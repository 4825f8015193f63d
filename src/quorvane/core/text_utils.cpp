/*
 * Cuts, joins, trims and shortens texts with small functions that build on each other: split()
 * does the cutting for split_string() and replace_all(), and table2connectstr() the joining. App
 * names are measured in characters and not in bytes. trim() returns a view into its argument,
 * whose text must outlive the result.
 */
#include "quorvane/core/text_utils.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "platform/digest.hpp"
#include "platform/utf8_text.hpp"

namespace quorvane {
namespace {

constexpr std::string_view blanks = " \t\r\n";

std::vector<std::string> characters(std::string_view text) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    pieces.emplace_back(platform::first_characters(text, 1));
    // A character may take several bytes, so the view moves on by the piece's own length.
    text.remove_prefix(pieces.back().size());
  }
  return pieces;
}

std::string_view before_hyphen(std::string_view name) {
  // Without a hyphen find() gives npos, and the whole name comes back.
  return name.substr(0, name.find('-'));
}

}  // namespace

std::vector<std::string> split(std::string_view separator, std::string_view text,
                               std::optional<std::size_t> max) {
  std::vector<std::string> pieces;
  if (separator.empty()) return pieces;
  // Stops one short of the limit to leave room for the rest: "1-2-3" cut at "-" with a max of 2
  // gives "1" and "2-3".
  while (!max || pieces.size() + 1 < *max) {
    const auto cut = text.find(separator);
    if (cut == std::string_view::npos) break;
    pieces.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut + separator.size());
  }
  // Added even when nothing is left, so "a," gives "a" and an empty piece, and an empty text gives
  // one empty piece.
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> split_string(std::string_view text, std::string_view separator, std::size_t max) {
  // The limit is not handed to split(), which would put the rest into the last piece: "1.2.3" with
  // a max of 2 must give "1" and "2".
  auto pieces = separator.empty() ? characters(text) : split(separator, text);
  if (max > 0 && pieces.size() > max) pieces.resize(max);
  return pieces;
}

std::string table2connectstr(const std::vector<std::string>& pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::string rm_begin_with(std::string_view text, std::string_view prefix) {
  return std::string(text.substr(std::min(prefix.size(), text.size())));
}

std::string_view trim(std::string_view text) {
  const auto first = text.find_first_not_of(blanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string to_lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string replace_all(std::string_view text, std::string_view wanted, std::string_view replacement) {
  // split() gives no pieces for an empty separator, so without this test the text would be lost.
  return wanted.empty() ? std::string(text) : table2connectstr(split(wanted, text), replacement);
}

std::string array_to_urlvaluepair(const form_fields& fields) {
  std::vector<std::string> pairs;
  for (const auto& [key, value] : fields) {
    pairs.push_back(platform::url_escape(key) + "=" + platform::url_escape(value));
  }
  return table2connectstr(pairs, "&");
}

std::string truncate_app_name(std::string_view name, std::size_t max) {
  if (platform::character_count(name) <= max) return std::string(name);
  const std::string_view main_part = trim(before_hyphen(name));
  if (platform::character_count(main_part) <= max) return std::string(main_part);
  // The test keeps the unsigned subtraction from wrapping round for a small `max`.
  return std::string(platform::first_characters(main_part, max > 2 ? max - 2 : 0)) + "...";
}

std::string get_main_appname(std::string_view name) {
  const std::string_view main_part = before_hyphen(name);
  // A hyphen counts only with a space before it, so "Abc-Def" comes back whole.
  return std::string(main_part.ends_with(' ') ? main_part.substr(0, main_part.size() - 1) : name);
}

}  // namespace quorvane
