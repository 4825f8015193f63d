// The game in a desktop window.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include <fmt/core.h>

#include "application.hpp"
#include "command_line.hpp"
#include "platform/desktop/desktop_host.hpp"

namespace {

void play(const app::launch_options& options) {
  // Names both the app folder and the resources: a program in prefix/bin reads
  // prefix/share/tessarune/ and the edition's name.
  const std::filesystem::path edition_folder = std::filesystem::path("tessarune") / options.edition.name;
  platform::desktop_host host({
      .title = std::string(options.edition.title),
      .app_folder = edition_folder,
      .data_dir = options.data_dir,
      .resources = platform::program_folder().parent_path() / "share" / edition_folder,
      .icon = "res/images/icon.png",
      .screen = options.screen,
      .content_area = app::config::content_area,
      .simulator = options.simulator,
  });
  // Declared after the host because it uses the host's runtime; locals are destroyed in reverse
  // order, so the game goes first.
  const app::application game(host.runtime(), {.server = options.server});
  host.run(options.url);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Without options there is nothing to play, and the program still ends with success.
    if (const auto options = app::read_command_line(argc, argv)) play(*options);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tessarune: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
