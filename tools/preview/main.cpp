// preview EDITION OUT.png LAYOUT[@sequence[@ms,ms,...]]...
#include <cstdlib>
#include <stdexcept>

#include "platform/desktop/desktop_host.hpp"
#include "platform/desktop/scratch_dir.hpp"
#include "preview/contact_sheet.hpp"
#include "preview/layout_camera.hpp"
#include "run_program.hpp"

namespace {

namespace fs = std::filesystem;

// A built edition beside the program takes precedence over a folder path of the same name. Either
// counts only if it contains a "res" folder.
fs::path resources_of(const std::string& edition) {
  const fs::path built = platform::program_folder() / "../share/tessarune" / edition;
  if (fs::is_directory(built / "res")) return built.lexically_normal();
  if (fs::is_directory(fs::path(edition) / "res")) return edition;
  throw std::runtime_error("neither a built edition nor a resource folder: " + edition);
}

// Turns "6f8f9f" or "#6f8f9f" into the bytes 111, 143 and 159.
platform::color color_of(std::string_view hex) {
  constexpr std::size_t digits = 6;
  if (hex.starts_with('#')) hex.remove_prefix(1);
  // Checked up front because std::stoi accepts signs and spaces and stops quietly at the first
  // character that is not a digit.
  if (hex.size() != digits || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string_view::npos) {
    throw std::runtime_error("not a colour: " + std::string(hex));
  }
  const auto channel = [hex](std::size_t at) {
    return std::stoi(std::string(hex.substr(at, 2)), nullptr, 16);
  };
  return platform::color::from_bytes(channel(0), channel(2), channel(4));
}

// The option parser writes into this, and the initial values stand for options not given.
// make_sheet() fills in the camera's resources, content size, background and captions.
struct request {
  std::string edition;
  std::string out;
  std::vector<std::string> layouts;
  std::pair<int, int> size{640, 1136};
  int columns = 6;
  std::string background = "6f8f9f";
  tools::camera_options camera;
};

/// False when the loader has logged an error.
bool make_sheet(request wanted) {
  tools::camera_options& options = wanted.camera;
  options.resources = resources_of(wanted.edition);
  options.content_size = {static_cast<float>(wanted.size.first), static_cast<float>(wanted.size.second)};
  options.background = color_of(wanted.background);

  std::vector<tools::shot> shots;
  for (const std::string& each : wanted.layouts) {
    std::ranges::move(tools::shot::parse(each, options.resources), std::back_inserter(shots));
  }
  // Captions only help to tell several pictures apart. front() is valid here because at least one
  // layout is required and parsing throws when one matches nothing.
  options.captions = shots.size() > 1 || shots.front().times.size() > 1;

  // Declared before the camera so that it outlives it, as the framework saves into this folder.
  const platform::scratch_dir data;
  tools::layout_camera camera(options, data.path());
  std::vector<platform::bitmap> pictures;
  for (const tools::shot& each : shots) std::ranges::move(camera.take(each), std::back_inserter(pictures));
  // One camera takes all pictures with one content size and zoom, which gives them the equal size
  // the sheet needs.
  const auto failure = platform::write_file(
      fs::absolute(wanted.out), camera.encode_png(tools::contact_sheet(pictures, wanted.columns)));
  if (failure) throw std::runtime_error("cannot write " + wanted.out + ": " + failure.message());
  // The sheet has been written by now even if errors were logged, so the result can still be
  // looked at.
  return camera.error_count() == 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Draws layouts with the game's own loader and renderer, side by side in one picture.",
               "preview");
  app.footer(
      "A layout is NAME[@SEQUENCE[@MS,MS,...]], such as 'ccb/effects/*.tui@@0,200'. Without a sequence the\n"
      "auto-play one runs; without times the picture shows its end. Exit status 1: an error was logged.");
  request wanted;
  app.add_option("edition", wanted.edition, "A built edition's name, or a resource folder")->required();
  app.add_option("out", wanted.out, "The PNG file to write")->required();
  app.add_option("layouts", wanted.layouts, "Layout names, which may hold wildcards")->required();
  // The range applies to each of the two numbers.
  app.add_option("--size", wanted.size, "The content area, such as 768x1024")
      ->delimiter('x')
      ->check(CLI::Range(1, 4096));
  app.add_option("--zoom", wanted.camera.zoom, "Pixels per unit")->check(CLI::Range(0.05, 4.0));
  app.add_option("--cols", wanted.columns, "Pictures in a row")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  app.add_option("--bg", wanted.background, "The colour behind the layouts")->capture_default_str();
  app.add_option("--text", wanted.camera.texts, "ID=TEXT for labels");
  app.add_option("--frame", wanted.camera.frames, "ID=FRAME for sprites");
  app.add_option("--hide", wanted.camera.hidden, "Ids of nodes to hide");
  app.add_option("--show", wanted.camera.shown, "Ids of nodes to show");
  app.add_flag("--corner", wanted.camera.corner, "Never move a layout to the middle");

  // Stays true when the body never runs, as with --help, or when it throws; run_program's own
  // status then goes through. Only a finished sheet with logged errors turns 0 into EXIT_FAILURE.
  bool is_sound = true;
  const int status = tools::run_program(app, argc, argv, [&] { is_sound = make_sheet(wanted); });
  return is_sound ? status : EXIT_FAILURE;
}
