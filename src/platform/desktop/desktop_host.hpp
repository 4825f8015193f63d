// The platform in a desktop window: the mouse is the finger, Escape the back key, minimising suspends.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/desktop/startup_error.hpp"
#include "platform/runtime.hpp"

namespace platform {

struct desktop_options {
  std::string title;
  /// The app's own folder below the XDG data and cache folders.
  std::filesystem::path app_folder;
  /// Holds all the writable folders instead, below the last name of `app_folder`.
  std::optional<std::filesystem::path> data_dir;
  std::filesystem::path resources;
  /// A picture among the resources.
  std::string icon;
  /// The size of the screen that the app is to believe in; without one, a phone's. The window has that size
  /// where the real screen has room for it.
  std::optional<pixel_size> screen;
  /// The app's content area for that screen.
  std::function<size(pixel_size)> content_area;
  bool simulator = false;
};

/// The folder that the running program lies in.
std::filesystem::path program_folder();

class desktop_host {
public:
  /// Throws startup_error: no display, no resources, folders that cannot be made, or another copy running.
  explicit desktop_host(const desktop_options& options);
  ~desktop_host();

  platform::runtime& runtime();

  /// Sends "start" (and "open" for a URL) and runs frames until the window is closed, SIGTERM or SIGINT comes
  /// or the app asks to exit; then sends "suspend" and "exit". Throws startup_error without OpenGL.
  void run(const std::optional<std::string>& url);

private:
  class parts;
  std::unique_ptr<parts> parts_;
};

}  // namespace platform
