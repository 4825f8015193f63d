// Reads levels from plain JSON files, without the game's resource manager.
#pragma once

#include <filesystem>

#include "game/model/level_obj.hpp"
#include "game/model/star_thresholds.hpp"

namespace tools {

/// Throws game::level_error.
game::level_obj read_level_file(const std::filesystem::path& file);

/// "level/level_<N>.jsn" below a resource folder.
game::level_obj read_level(const std::filesystem::path& resources, int number);

/// "dat/levels_stars.jsn" below a resource folder; an empty table when it cannot be read.
game::star_table read_star_table(const std::filesystem::path& resources);

}  // namespace tools
