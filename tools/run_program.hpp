// The frame of a development program's main().
#pragma once

#include <exception>
#include <iostream>

#include <CLI/CLI.hpp>

namespace tools {

inline constexpr int exit_bad_input = 2;

/// Parses the command line and runs `body`. Any error becomes a message on standard error and exit status 2.
template <class Body>
int run_program(CLI::App& app, int argc, char** argv, Body body) {
  try {
    app.parse(argc, argv);
    body();
    return 0;
  } catch (const CLI::ParseError& error) {
    return app.exit(error) == 0 ? 0 : exit_bad_input;
  } catch (const std::exception& error) {
    std::cerr << app.get_name() << ": " << error.what() << '\n';
    return exit_bad_input;
  }
}

}  // namespace tools
