// drive --edition NAME --size WxH --seed S --level N --data-dir FOLDER < script
#include <iostream>

#include "application.hpp"
#include "config.hpp"
#include "drive/script.hpp"
#include "platform/desktop/desktop_host.hpp"
#include "platform/desktop/scratch_dir.hpp"
#include "run_program.hpp"

namespace {

namespace fs = std::filesystem;

// An empty level means starting at the title, an empty data_dir a scratch folder, and empty
// resources the edition's own folder.
struct drive_options {
  std::string edition{app::config::editions.front().name};
  std::pair<int, int> size{640, 1136};
  int seed = 1;
  std::optional<int> level;
  std::optional<fs::path> data_dir;
  std::optional<fs::path> resources;
};

void drive(const drive_options& options) {
  // Declared first so that it is destroyed last, after the host and the game that may keep their
  // files in it.
  const platform::scratch_dir scratch;
  // Found from the program's own folder, so the working directory does not matter.
  const fs::path built = platform::program_folder() / "../share/tessarune" / options.edition;
  platform::headless host(
      {.folders = platform::folder_paths::below(options.data_dir.value_or(scratch.path()),
                                                options.resources.value_or(built)),
       .content_size = app::config::content_area({options.size.first, options.size.second}),
       .seed = static_cast<std::uint64_t>(options.seed)});

  int errors = 0;
  const platform::lifetime life;
  const app::application game(host.runtime());
  // Connected before host.start(), so that error lines written during the start count too. The
  // counter is declared before the lifetime and so outlives the connection.
  game.framework().log.error_written.connect(life, [&errors](const std::string&) { ++errors; });
  host.start();

  tools::driver player(host, game.game(), options.seed);
  if (options.level) player.start_level(*options.level);
  tools::run_script(host, player, std::cin, std::cout);
  host.suspend();
  // Checked after the script and the suspend, so the script's output is complete and errors from
  // suspending are included. One error line is enough to make the run fail.
  if (errors > 0) throw std::runtime_error("the game wrote " + std::to_string(errors) + " error lines");
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App program("Runs the game without a window, on a virtual clock, from a script.", "drive");
  program.footer(tools::script_help());

  std::vector<std::string> editions;
  editions.reserve(app::config::editions.size());
  for (const auto& edition : app::config::editions) editions.emplace_back(edition.name);

  drive_options options;
  // An unknown edition is turned away while the arguments are parsed, before its name becomes part
  // of a path.
  program.add_option("--edition", options.edition)->check(CLI::IsMember(editions))->capture_default_str();
  // The delimiter splits 640x1136 into 640 and 1136, and the check applies to both numbers.
  program.add_option("--size", options.size, "The screen in pixels [640x1136]")
      ->delimiter('x')
      ->type_name("WxH")
      ->check(CLI::PositiveNumber);
  program.add_option("--seed", options.seed, "Fixes all that is random")->capture_default_str();
  program.add_option("--level", options.level, "Start in this level, not at the title");
  program.add_option("--data-dir", options.data_dir, "Keep the saves here; without it, a new player starts");
  program.add_option("--resources", options.resources, "A resource folder in place of the edition's own");

  return tools::run_program(program, argc, argv, [&] { drive(options); });
}
