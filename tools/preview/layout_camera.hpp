// Takes pictures of layouts, through the game's own loader and renderer.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/desktop/headless.hpp"
#include "quorvane/quorvane_private.hpp"

namespace tools {

struct camera_options {
  std::filesystem::path resources;
  platform::size content_size{640, 1136};
  /// Pixels per unit.
  float zoom = 1;
  platform::color background;
  /// Leaves a root that does not fill the screen where the loader puts it.
  bool corner = false;
  /// Writes on each picture what it shows.
  bool captions = false;
  /// "id=text", and "id=frame name".
  std::vector<std::string> texts;
  std::vector<std::string> frames;
  std::vector<std::string> hidden;
  std::vector<std::string> shown;
};

/// "ccb/x.tui", "ccb/x.tui@sequence" or "ccb/x.tui@sequence@0,100,200".
struct shot {
  std::string layout;
  /// Empty for the auto-play sequence.
  std::string sequence;
  /// Without any, one picture at the sequence's end.
  std::vector<platform::milliseconds> times;

  /// One shot for each layout that the name, which may hold wildcards, matches. Throws when none does.
  static std::vector<shot> parse(const std::string& text, const std::filesystem::path& resources);
};

class layout_camera {
public:
  /// What the framework saves goes into `data_dir`.
  layout_camera(camera_options options, const std::filesystem::path& data_dir);

  std::vector<platform::bitmap> take(const shot& wanted);
  std::string encode_png(const platform::bitmap& picture);
  /// How many error lines have been logged.
  int error_count() const { return error_count_; }

private:
  void centre(const quorvane::tui_node& root) const;
  void dress(const quorvane::tui_node& root) const;
  platform::milliseconds play(const quorvane::tui_node& root, const shot& wanted) const;
  platform::bitmap picture(const std::string& caption);

  camera_options options_;
  platform::headless host_;
  quorvane::quorvane_private framework_;
  int error_count_ = 0;
  platform::lifetime life_;
};

}  // namespace tools
