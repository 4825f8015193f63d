/*
 * Turns the arguments into launch_options by way of CLI11. Each option arrives as text and is
 * handed to a small reader, which converts it or throws a std::runtime_error naming the option.
 * The parser's own errors are rethrown as that same type, so the caller has one kind to catch.
 */
#include "command_line.hpp"

#include <charconv>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace app {
namespace {

constexpr int smallest_side = 160;
constexpr int largest_side = 8192;

config::edition edition_named(const std::string& name) {
  for (const auto& edition : config::editions) {
    if (edition.name == name) return edition;
  }
  throw std::runtime_error(fmt::format("--edition: there is no edition \"{}\" (see --help)", name));
}

// The whole text must be a number within the limits. "640px" stops at the p and is refused. Empty
// text and a number too large for an int both leave side at 0, which falls below the smallest
// side.
std::optional<int> read_side(std::string_view text) {
  int side = 0;
  const bool is_whole = std::from_chars(text.begin(), text.end(), side).ptr == text.end();
  if (!is_whole || side < smallest_side || side > largest_side) return std::nullopt;
  return side;
}

platform::pixel_size read_size(std::string_view text) {
  // Splits at the first x, so "640x1136" gives 640 and 1136, while "640x11x36" fails on its second
  // half. A missing x or a bad side ends in the same message.
  if (const auto cross = text.find('x'); cross != std::string_view::npos) {
    const auto width = read_side(text.substr(0, cross));
    const auto height = read_side(text.substr(cross + 1));
    if (width && height) return {*width, *height};
  }
  throw std::runtime_error(
      fmt::format("--size: \"{}\" is not a size such as 640x1136, with sides from {} to {}", text,
                  smallest_side, largest_side));
}

std::filesystem::path read_folder(const std::string& name) {
  if (name.empty()) throw std::runtime_error("--data-dir: the folder has no name");
  return name;
}

// Gives "gloamfinch (the default) or tarnwhistle". The first name is marked because launch_options
// starts out with the front edition.
std::string edition_names() {
  std::string names;
  for (const auto& edition : config::editions) {
    names +=
        names.empty() ? fmt::format("{} (the default)", edition.name) : fmt::format(" or {}", edition.name);
  }
  return names;
}

}  // namespace

std::optional<launch_options> read_command_line(int argc, const char* const* argv) {
  launch_options options;
  CLI::App parser("Tessarune, a match-3 puzzle game. The mouse is your finger, Escape goes back.",
                  "tessarune");
  // Every value is taken as a string, so that the readers above word the errors; `value` is only
  // the placeholder in the help.
  const auto add = [&parser](const char* name, const char* value, const std::string& help, auto take) {
    parser.add_option_function<std::string>(name, take, help)->type_name(value);
  };
  add("--edition", "NAME", edition_names(),
      [&](const std::string& name) { options.edition = edition_named(name); });
  add("--size", "WxH", "The size of the screen, in pixels",
      [&](const std::string& size) { options.screen = read_size(size); });
  add("--data-dir", "DIR", "Keep saves and every other file that the game writes below this folder",
      [&](const std::string& folder) { options.data_dir = read_folder(folder); });
  add("--server", "URL", "The server for settings, analytics and scores; there is none by default",
      [&](const std::string& url) { options.server = url; });
  // Without dashes the name makes this a positional argument.
  add("url", "URL", "A link to open the game with", [&](const std::string& url) { options.url = url; });
  parser.add_flag("--simulator", options.simulator,
                  "For developers: debug logs, plain saves and sample friends");
  parser.set_version_flag("--version", "tessarune " TESSARUNE_VERSION);

  try {
    parser.parse(argc, argv);
  } catch (const CLI::Success& answered) {
    parser.exit(answered);
    return std::nullopt;
  } catch (const CLI::ParseError& error) {
    throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
  }
  return options;
}

}  // namespace app
