// How many threads Mesa's software rasteriser draws with. Mesa reads the count from LP_NUM_THREADS as the
// window is made, so the game sets it in its own environment; a program that the game starts gets the
// environment without it, as the player left it. A graphics driver reads nothing of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

/// The count for a machine of that many cores, or none where Mesa's own choice is no more.
std::optional<int> rasteriser_threads(int cores);

class rasteriser_setting {
public:
  /// Sets the count for this process, unless the player has set one.
  explicit rasteriser_setting(int cores);

  /// The count that the game has set; none where it left Mesa's choice or the player's.
  std::optional<int> threads() const { return threads_; }
  /// That environment without the game's count, for a program that the game starts.
  std::vector<std::string> environment_for_children(char* const* environment) const;

private:
  std::optional<int> threads_;
};

}  // namespace platform
