// The game's own words for the hidden debug console, tried when the framework does not know one.
#pragma once

#include <string_view>

#include "context.hpp"

namespace app {

/// The word is in lower case. One that means nothing here either is ignored.
void run_console_command(const context& game, std::string_view word);

}  // namespace app
