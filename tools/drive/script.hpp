// The drive program's scripts: one command a line, as docs/drive.md lists them.
#pragma once

#include <iosfwd>
#include <string>

#include "drive/driver.hpp"

namespace tools {

/// Throws std::runtime_error, naming the line, at the first command that is unknown or fails.
void run_script(platform::headless& host, driver& player, std::istream& script, std::ostream& out);

/// The commands with their arguments, one a line.
std::string script_help();

}  // namespace tools
