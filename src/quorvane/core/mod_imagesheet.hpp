// Image sheets from their descriptors: a JSON file with the frames and their names, beside a PNG file.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/display/assets.hpp"
#include "platform/display/image.hpp"
#include "quorvane/core/app_files.hpp"

namespace quorvane {

struct named_sheet {
  platform::sheet_ptr sheet;
  /// Frame numbers by name.
  std::map<std::string, int, std::less<>> names;
  /// The descriptor's own sheetContentWidth and sheetContentHeight, which nine-slice buttons go by.
  std::optional<platform::size> content_size;

  std::optional<int> frame(std::string_view name) const;
};

using named_sheet_ptr = std::shared_ptr<const named_sheet>;

/// The descriptor as it is written.
json_value load_options_from_file(const app_files& files, const platform::file_ref& descriptor);
/// Null when the descriptor or its picture is missing or unsound.
named_sheet_ptr new_imagesheet(const app_files& files, platform::assets& assets,
                               const platform::file_ref& descriptor);

/// A sprite that knows its frames by name.
class named_sprite : public platform::sprite {
public:
  named_sprite(platform::stage& stage, named_sheet_ptr frames, platform::sprite_sequence sequence,
               int default_frame);

  const int defaultFrameIndex;

  /// A name that the sheet does not have is reported and changes nothing.
  void setFramebyName(std::string_view name);

private:
  named_sheet_ptr frames_;
};

}  // namespace quorvane
