/*
 * Renders lines of text to textures with SDL_ttf. One font, opened at a large fixed size, gives
 * heights and widths by scaling, while drawing uses fonts of the exact pixel size, a few of which
 * are kept. open_typeface() gives nothing if the first font did not open, so the other methods can
 * count on it.
 */
#include "platform/desktop/sdl_typeface.hpp"

#include <map>

#include <SDL_ttf.h>

#include "platform/desktop/pictures.hpp"

namespace platform {
namespace {

/// Text is measured at one large size and scaled, so that lines break alike however large the window is.
constexpr int measuring_size = 128;
constexpr std::size_t most_sizes_kept = 24;
constexpr float widest_line = 8000;

class sdl_typeface final : public typeface {
public:
  sdl_typeface(std::filesystem::path file, graphics& renderer) : file_(std::move(file)), graphics_(renderer) {
    TTF_Init();
    ruler_ = open(measuring_size);
  }

  ~sdl_typeface() override {
    // Members would outlive this body, so the fonts are closed by hand before the library shuts
    // down.
    sizes_.clear();
    ruler_.reset();
    TTF_Quit();
  }

  bool is_open() const { return ruler_ != nullptr; }

  float line_height(float font_size) override {
    return TTF_FontHeight(ruler_.get()) * font_size / measuring_size;
  }

  float width_of(const std::string& line, float font_size) override {
    int width = 0;
    if (!line.empty()) TTF_SizeUTF8(ruler_.get(), line.c_str(), &width, nullptr);
    return width * font_size / measuring_size;
  }

  texture_ptr render(const std::string& line, int pixel_size) override {
    if (line.empty() || width_of(line, pixel_size) > widest_line) return nullptr;
    TTF_Font* font = at_size(pixel_size);
    const surface_ptr ink(font ? TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255}) : nullptr);
    return ink ? graphics_.make_texture(to_bitmap(*ink)) : nullptr;
  }

private:
  using font_ptr = std::unique_ptr<TTF_Font, freed_by<TTF_CloseFont>>;

  font_ptr open(int pixel_size) const {
    font_ptr font(TTF_OpenFont(file_.c_str(), pixel_size));
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
  }

  // The font returned lasts until a new size finds the store full and clears it. A size that fails
  // to open is kept as null until then.
  TTF_Font* at_size(int pixel_size) {
    if (!sizes_.contains(pixel_size)) {
      if (sizes_.size() >= most_sizes_kept) sizes_.clear();
      sizes_[pixel_size] = open(pixel_size);
    }
    return sizes_[pixel_size].get();
  }

  std::filesystem::path file_;
  graphics& graphics_;
  font_ptr ruler_;
  std::map<int, font_ptr> sizes_;
};

}  // namespace

std::unique_ptr<typeface> open_typeface(const std::filesystem::path& file, graphics& renderer) {
  auto face = std::make_unique<sdl_typeface>(file, renderer);
  if (!face->is_open()) return nullptr;
  return face;
}

}  // namespace platform
