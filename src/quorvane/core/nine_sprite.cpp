/*
 * Loads the picture through the stage's assets and adds it to the parent as a nine-slice only once
 * the load has succeeded, so a null result leaves the parent unchanged.
 */
#include "quorvane/core/nine_sprite.hpp"

#include "platform/display/stage.hpp"

namespace quorvane {

platform::nine_slice* create_9sprite(platform::group& parent, const platform::file_ref& image,
                                     platform::size extent, const platform::insets& margins,
                                     platform::size image_size) {
  auto picture = parent.stage().assets().picture(image);
  if (!picture) return nullptr;
  auto& made = parent.add<platform::nine_slice>(std::move(picture), image_size, margins, extent);
  made.set_position(parent.stage().content_size().center());
  return &made;
}

}  // namespace quorvane
