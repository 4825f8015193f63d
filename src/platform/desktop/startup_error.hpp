// Why the app cannot start, in one line for the player.
#pragma once

#include <stdexcept>

namespace platform {

class startup_error : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
