// replay --level FILE --number N --seed S --luck L < actions
#include <iostream>
#include <string>

#include "levels/level_file.hpp"
#include "replay/replay.hpp"
#include "run_program.hpp"

int main(int argc, char** argv) {
  CLI::App app("Reproduces a game from its seed and the actions on standard input.", "replay");
  app.footer(R"(Actions, one a line: "move X1 Y1 X2 Y2", "arrow X Y", "lightall", "moremoves".)");
  std::string file;
  // These initial values double as the defaults that the help text shows.
  tools::replay_setup setup{.number = 1, .seed = 1};
  app.add_option("--level", file, "A level file in plain JSON")->required();
  app.add_option("--number", setup.number, "The level's number")->capture_default_str();
  app.add_option("--seed", setup.seed, "The seed of the shared generator")->capture_default_str();
  app.add_option("--luck", setup.luck, "The luck of the refills")->capture_default_str();

  // The level is read inside the body because `file` is set only once the command line is parsed,
  // and so that a failure to read it ends as a message and exit status 2.
  return tools::run_program(app, argc, argv, [&] {
    setup.level = tools::read_level_file(file);
    tools::replay(setup, std::cin, std::cout);
  });
}
