// The bitmap fonts, each parsed once for the whole run, and labels made of them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "quorvane/core/mgr_res.hpp"
#include "quorvane/ui/labels/bitmap_label.hpp"

namespace quorvane {

struct bitmap_label_options {
  std::string text;
  platform::file_ref fontFile;
  platform::text_align align = platform::text_align::center;
  vertical_align valign = vertical_align::center;
};

class mod_bmflabel {
public:
  mod_bmflabel(platform::assets& assets, const mgr_res& res, const logger& log)
      : assets_(assets), res_(res), log_(log) {}

  /// From resource names. A font that cannot be loaded is logged.
  void preloadBMFFont(const std::vector<std::string>& font_files);
  /// Null when the descriptor or its picture cannot be read.
  bitmap_font_ptr loadBMFFont(const platform::file_ref& descriptor);
  bitmap_font_ptr loadResourceFont(std::string_view name) { return loadBMFFont(res_.getFileNameArray(name)); }

  static bitmap_label& createLabel(platform::group& parent, bitmap_font_ptr font, std::string text,
                                   platform::text_align align, vertical_align valign) {
    return parent.add<bitmap_label>(std::move(font), std::move(text), align, valign);
  }
  /// A font that cannot be loaded is logged, and the label then draws nothing.
  bitmap_label& newBMFLabel(platform::group& parent, const bitmap_label_options& options);

private:
  bitmap_font_ptr read_font(const platform::file_ref& descriptor) const;

  platform::assets& assets_;
  const mgr_res& res_;
  const logger& log_;
  std::map<std::pair<std::string, platform::folder>, bitmap_font_ptr> fonts_;
};

}  // namespace quorvane
