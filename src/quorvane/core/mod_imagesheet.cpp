/*
 * Turns a descriptor into a sheet with a table of frame names, and lets a sprite pick its frame
 * through that table. The options and the picture are both required, while names and content size
 * are extras that are left out when they do not fit. The result is shared and const, so several
 * sprites can use one.
 */
#include "quorvane/core/mod_imagesheet.hpp"

#include "platform/display/stage.hpp"
#include "quorvane/core/file_utils.hpp"

namespace quorvane {

std::optional<int> named_sheet::frame(std::string_view name) const {
  const auto found = names.find(name);
  return found == names.end() ? std::nullopt : std::optional(found->second);
}

json_value load_options_from_file(const app_files& files, const platform::file_ref& descriptor) {
  return files.read_file_jsnobj(descriptor.fn, descriptor.dir);
}

named_sheet_ptr new_imagesheet(const app_files& files, platform::assets& assets,
                               const platform::file_ref& descriptor) {
  const json_value described = load_options_from_file(files, descriptor);
  if (!described["options"].is_object()) return nullptr;
  auto options = platform::sheet_options::from_json(described["options"].raw());
  // The picture lies in the same folder under the same name: "ui/hero.jsn" goes with
  // "ui/hero.png".
  auto picture = assets.picture({change_file_ext(descriptor.fn, ".png"), descriptor.dir});
  if (!options || !picture) return nullptr;

  auto made = std::make_shared<named_sheet>();
  made->sheet = std::make_shared<platform::image_sheet>(std::move(picture), std::move(*options));
  for (const auto& [name, number] : described["names"].entries()) {
    // Checked here, so that setFramebyName can pass on whatever number it finds. A value that is
    // not a number counts as frame 0.
    if (made->sheet->has_frame(number.int_or(0))) made->names.emplace(name, number.int_or(0));
  }
  const platform::size content{described["sheetContentWidth"].as_float().value_or(0),
                               described["sheetContentHeight"].as_float().value_or(0)};
  if (content.width > 0 && content.height > 0) made->content_size = content;
  return made;
}

// The base reads the sheet from `frames` before the member moves it away; a base is always built
// first.
named_sprite::named_sprite(platform::stage& stage, named_sheet_ptr frames, platform::sprite_sequence sequence,
                           int default_frame)
    : sprite(stage, frames->sheet, std::move(sequence)),
      defaultFrameIndex(default_frame),
      frames_(std::move(frames)) {
  set_frame(default_frame);
}

void named_sprite::setFramebyName(std::string_view name) {
  if (const auto number = frames_->frame(name)) {
    set_frame(*number);
  } else {
    stage().error.emit("no frame named " + std::string(name));
  }
}

}  // namespace quorvane
