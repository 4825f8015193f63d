/*
 * Loads pictures, fonts and rendered lines of text and hands them out again while they last.
 * Pictures and lines are remembered through weak pointers, so their users decide how long they
 * live, while fonts and small pictures are also held here.
 */
#include "platform/display/assets.hpp"

#include <fmt/core.h>

namespace platform {
namespace {

constexpr int small_picture_pixels = 256 * 256;

std::string font_file(std::string_view name) {
  return fmt::format("{}{}.ttf", assets::font_folder, name);
}

}  // namespace

texture_ptr assets::picture(const file_ref& file, picture_use use) {
  const auto load = [&]() -> texture_ptr {
    auto bytes = files_.read(file.fn, file.dir);
    return bytes ? graphics_.load_texture(std::move(*bytes), use) : nullptr;
  };
  // Only resources are sure to stay as they are.
  if (file.dir != folder::resources) return load();

  std::weak_ptr<texture>& known = pictures_[{file.fn, use}];
  if (texture_ptr loaded = known.lock()) return loaded;

  texture_ptr loaded = load();
  known = loaded;
  // A picture of 512 by 128 has 65536 pixels and just counts as small.
  if (loaded && loaded->size().width * loaded->size().height <= small_picture_pixels) {
    small_pictures_.push_back(loaded);
  }
  return loaded;
}

bool assets::is_picture(std::string_view file_bytes) const {
  return graphics_.decode(file_bytes).has_value();
}

bool assets::has_font(std::string_view name) const {
  return files_.exists(font_file(name));
}

// A name without a font of its own shares the system font's typeface. The outcome is stored even
// when null, so a failed name is not tried again.
typeface* assets::font(std::string_view name) {
  if (const auto known = fonts_.find(name); known != fonts_.end()) return known->second.get();

  std::shared_ptr<typeface> face;
  if (has_font(name)) face = graphics_.load_typeface(files_.path(font_file(name)));
  if (!face && name != system_font && font(system_font)) face = fonts_.find(system_font)->second;
  return fonts_.emplace(name, std::move(face)).first->second.get();
}

texture_ptr assets::text_line(typeface& face, const std::string& line, int pixel_size) {
  if (lines_.size() >= next_line_sweep_) {
    std::erase_if(lines_, [](const auto& entry) { return entry.second.expired(); });
    // With 100 lines still in use the next sweep waits for 264 entries, so sweeps stay rare as the
    // store grows.
    next_line_sweep_ = 2 * lines_.size() + 64;
  }
  std::weak_ptr<texture>& known = lines_[{&face, pixel_size, line}];
  texture_ptr rendered = known.lock();
  if (!rendered) known = rendered = face.render(line, pixel_size);
  return rendered;
}

}  // namespace platform
