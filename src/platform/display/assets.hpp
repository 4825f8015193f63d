// Pictures and fonts by file name, each loaded once for as long as it is in use.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/files.hpp"
#include "platform/graphics.hpp"

namespace platform {

class assets {
public:
  /// Fonts are the files "<name>.ttf" of this resource folder.
  static constexpr std::string_view font_folder = "res/fonts/";
  static constexpr std::string_view system_font = "Quicksand-Bold";

  assets(platform::graphics& renderer, const file_system& files) : graphics_(renderer), files_(files) {}

  /// Nothing when the file is missing or is no picture; the caller says so, as it knows who asked.
  texture_ptr picture(const file_ref& file, picture_use use = picture_use::image);
  /// The bytes decode, whole, as a picture.
  bool is_picture(std::string_view file_bytes) const;

  bool has_font(std::string_view name) const;
  /// The system font stands in for "" and for a font that is not shipped. Nothing when it is missing too.
  typeface* font(std::string_view name);
  /// One line of text, shared by everyone who shows the same (an outlined label shows it nine times).
  texture_ptr text_line(typeface& face, const std::string& line, int pixel_size);

  platform::graphics& graphics() const { return graphics_; }
  const file_system& files() const { return files_; }

private:
  platform::graphics& graphics_;
  const file_system& files_;
  std::map<std::pair<std::string, picture_use>, std::weak_ptr<texture>> pictures_;
  /// Buttons and icons come and go with every popup: these are kept for the run.
  std::vector<texture_ptr> small_pictures_;
  std::map<std::string, std::shared_ptr<typeface>, std::less<>> fonts_;
  std::map<std::tuple<const typeface*, int, std::string>, std::weak_ptr<texture>> lines_;
  std::size_t next_line_sweep_ = 0;
};

}  // namespace platform
