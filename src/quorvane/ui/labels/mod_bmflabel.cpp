/*
 * Loads bitmap fonts through a cache keyed by file name and folder, and makes labels from them. A
 * first request parses the descriptor, fetches the picture it names and cuts that into a sheet;
 * later ones share the result.
 */
#include "quorvane/ui/labels/mod_bmflabel.hpp"

namespace quorvane {

void mod_bmflabel::preloadBMFFont(const std::vector<std::string>& font_files) {
  for (const std::string& name : font_files) {
    if (!loadResourceFont(name)) log_.error("cannot load the font", name);
  }
}

bitmap_font_ptr mod_bmflabel::loadBMFFont(const platform::file_ref& descriptor) {
  bitmap_font_ptr& font = fonts_[{descriptor.fn, descriptor.dir}];
  // A failed load leaves null in the map, so the next request tries again.
  if (!font) font = read_font(descriptor);
  return font;
}

bitmap_font_ptr mod_bmflabel::read_font(const platform::file_ref& descriptor) const {
  const auto text = assets_.files().read(descriptor.fn, descriptor.dir);
  if (!text) return nullptr;

  auto font = std::make_shared<bitmap_font>(bitmap_font::parse(*text));
  // "fonts/a.fnt" gives "fonts/". Without a slash, npos + 1 wraps to 0 and the folder is empty.
  const std::string folder = descriptor.fn.substr(0, descriptor.fn.rfind('/') + 1);
  auto page = assets_.picture({folder + font->page, descriptor.dir});
  if (!page) return nullptr;

  platform::sheet_options glyphs;
  for (const auto& glyph : font->frames) {
    // Same order as the font's frames, so one number serves both.
    glyphs.frames.push_back(platform::sheet_frame::untrimmed(glyph.area));
  }
  font->sheet = std::make_shared<platform::image_sheet>(std::move(page), std::move(glyphs));
  return font;
}

bitmap_label& mod_bmflabel::newBMFLabel(platform::group& parent, const bitmap_label_options& options) {
  auto font = loadBMFFont(options.fontFile);
  if (!font) log_.error("cannot load the font", options.fontFile.fn);
  return createLabel(parent, std::move(font), options.text, options.align, options.valign);
}

}  // namespace quorvane
