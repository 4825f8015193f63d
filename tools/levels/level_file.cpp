#include "levels/level_file.hpp"

#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace tools {

game::level_obj read_level_file(const std::filesystem::path& file) {
  const std::ifstream stream(file);
  if (!stream) throw game::level_error(file.string(), "level", "the file cannot be read");
  std::ostringstream text;
  text << stream.rdbuf();
  return game::parse_level_text(text.str(), file.string());
}

game::level_obj read_level(const std::filesystem::path& resources, int number) {
  return read_level_file(resources / "level" / fmt::format("level_{}.jsn", number));
}

game::star_table read_star_table(const std::filesystem::path& resources) {
  std::ifstream stream(resources / "dat" / "levels_stars.jsn");
  return game::star_table(nlohmann::json::parse(stream, nullptr, false));
}

}  // namespace tools
