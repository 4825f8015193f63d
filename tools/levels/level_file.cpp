/*
 * Reads level and star files below a resource folder and hands levels to the game's own parser,
 * with the path for its error messages.
 */
#include "levels/level_file.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "platform/files.hpp"

namespace tools {

game::level_obj read_level_file(const std::filesystem::path& file) {
  const auto text = platform::read_file(file);
  if (!text) throw game::level_error(file.string(), "level", "the file cannot be read");
  return game::parse_level_text(*text, file.string());
}

game::level_obj read_level(const std::filesystem::path& resources, int number) {
  return read_level_file(resources / "level" / fmt::format("level_{}.jsn", number));
}

game::star_table read_star_table(const std::filesystem::path& resources) {
  const auto text = platform::read_file(resources / "dat" / "levels_stars.jsn");
  // With exceptions off, the parser answers malformed JSON with a discarded value instead of
  // throwing, and star_table receives that.
  return game::star_table(nlohmann::json::parse(text.value_or(""), nullptr, false));
}

}  // namespace tools
