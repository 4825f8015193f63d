/*
 * Checks how command line arguments become launch options. A helper puts a program name in front
 * of the given arguments and passes them to app::read_command_line. One test covers the defaults
 * and a full set of options, the other the exceptions that bad input brings.
 */
#include "command_line.hpp"

#include <gmock/gmock.h>

namespace {

using arguments = std::vector<const char*>;

std::optional<app::launch_options> read(arguments given) {
  given.insert(given.begin(), "tessarune");
  return app::read_command_line(static_cast<int>(given.size()), given.data());
}

TEST(command_line, reads_every_option) {
  EXPECT_EQ(read({}).value().edition.name, "gloamfinch");
  // Asking for the version gives an empty optional and no exception, so a caller has to test the
  // result before using it.
  EXPECT_FALSE(read({"--version"}));

  const auto options = read({"--edition", "tarnwhistle", "--size=768x1024", "--data-dir", "my saves",
                             "--server", "http://localhost:1", "--simulator", "fb77://authorize/"})
                           .value();
  EXPECT_EQ(options.edition.title, "Tarnwhistle");
  EXPECT_EQ(options.screen, (platform::pixel_size{768, 1024}));
  EXPECT_EQ(options.data_dir, "my saves");
  EXPECT_EQ(options.server, "http://localhost:1");
  EXPECT_TRUE(options.simulator);
  EXPECT_EQ(options.url, "fb77://authorize/");
}

TEST(command_line, refuses_a_bad_option_in_one_line_that_names_it) {
  const arguments cases[] = {
      {"--colour"},       {"--edition", "../x"}, {"--size"},
      {"--size", "640"},  {"--size", "0x960"},   {"--size", "640x960px"},
      {"--size", "640x"}, {"--data-dir", ""},    {"--size", "99999999999x960"},
  };
  using namespace testing;
  for (const arguments& given : cases) {
    // read() takes a copy, so given.front() is still the option and not the program name.
    EXPECT_THAT([&] { read(given); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(given.front()), Not(HasSubstr("\n")))))
        << given.back();
  }
}

}  // namespace
