// How much the long tests do: a slice by default, and all of it under `./check --full`.
#pragma once

#include <cstdlib>

namespace support {

inline bool is_full_run() {
  return std::getenv("TESSARUNE_FULL") != nullptr;
}

}  // namespace support
