// A picture file stretched as a nine-slice, in the middle of the screen.
#pragma once

#include "platform/files.hpp"
#include "platform/widgets/nine_slice.hpp"

namespace quorvane {

/// The margins are measured in a picture of `image_size`. Null when the picture cannot be loaded.
platform::nine_slice* create_9sprite(platform::group& parent, const platform::file_ref& image,
                                     platform::size extent, const platform::insets& margins,
                                     platform::size image_size = {300, 300});

}  // namespace quorvane
