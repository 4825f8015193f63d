#include "platform/desktop/sdl_graphics.hpp"

#include <algorithm>
#include <chrono>
#include <functional>
#include <utility>

#include <malloc.h>

#include "platform/desktop/pictures.hpp"
#include "platform/desktop/plain_png.hpp"
#include "platform/desktop/sdl_typeface.hpp"

namespace platform {

namespace {

/// A picture of up to this many bytes decodes in a few milliseconds. It is kept as its file until it is
/// shown; a larger one is decoded on another thread as soon as it is loaded.
constexpr std::size_t small_picture = 3'000'000;
/// How many bytes of small pictures stay uploaded after they have left the screen.
constexpr std::size_t spare_bytes = 3'000'000;
constexpr std::chrono::milliseconds time_for_uploading_ahead{4};

/// Left to itself the allocator soon takes pictures from its heaps, which never give the memory back, so
/// blocks of this size or more are mapped on their own...
constexpr int large_block = 64 * 1024;
/// ...but for the blocks of 64 KB that Mesa's software renderer takes for its state, a few for every draw,
/// and gives back at the end of a frame. While frames are drawn in parts they are kept in the heap: mapping
/// them anew each frame would cost more than half the drawing.
constexpr int block_of_drawing_state = 68 * 1024;
constexpr int heap_kept_for_drawing = 16 * 1024 * 1024;
constexpr int default_trim_threshold = 128 * 1024;

lazy_texture& ours(texture& picture) {
  return static_cast<lazy_texture&>(picture);
}

bool is_large(const lazy_texture& picture) {
  return picture.byte_count() > small_picture;
}

}  // namespace

sdl_graphics::sdl_graphics(std::unique_ptr<sdl_renderer> window)
    : device_(std::make_shared<texture_device>(texture_device{std::move(window)})),
      has_window_(device_->renderer != nullptr) {
  if (has_window_) mallopt(M_MMAP_THRESHOLD, large_block);
}

sdl_graphics::~sdl_graphics() {
  // Pictures that outlive the graphics hold the renderer; what it keeps of the frames goes now.
  if (device_->renderer) device_->renderer->forget_kept();
}

texture_ptr sdl_graphics::load_texture(std::string file_bytes, picture_use use) {
  const auto size = picture_size(file_bytes);
  if (!size) return nullptr;

  const bool is_opaque = use == picture_use::image && is_opaque_picture(file_bytes);
  file_bytes.shrink_to_fit();
  auto decode_file = [file_bytes = std::move(file_bytes), use, is_opaque] {
    std::optional<bitmap> pixels = decode_picture(file_bytes);
    if (pixels && use == picture_use::mask) brightness_to_alpha(*pixels);
    if (pixels && !is_opaque) premultiply(*pixels);
    return pixels;
  };
  auto made = std::make_shared<lazy_texture>(device_, *size, is_opaque, std::move(decode_file));
  if (has_window_) {
    made->is_reloadable = true;
    if (is_large(*made)) made->decode_in_background();
    pictures_.push_back(made);
  }
  return made;
}

texture_ptr sdl_graphics::make_texture(bitmap pixels) {
  const pixel_size size = pixels.size;
  return std::make_shared<lazy_texture>(device_, size, false, [pixels = std::move(pixels)]() mutable {
    premultiply(pixels);
    return std::optional(std::move(pixels));
  });
}

std::optional<bitmap> sdl_graphics::decode(std::string_view file_bytes) {
  return decode_picture(file_bytes);
}

std::string sdl_graphics::encode_png(const bitmap& pixels) {
  return encode_plain_png(pixels);
}

std::unique_ptr<typeface> sdl_graphics::load_typeface(const std::filesystem::path& file) {
  return open_typeface(file, *this);
}

std::size_t sdl_graphics::texture_bytes() const {
  return device_->texture_bytes;
}

sdl_renderer& sdl_graphics::renderer() {
  if (!device_->renderer) device_->renderer = sdl_renderer::offscreen();
  return *device_->renderer;
}

SDL_Texture* sdl_graphics::uploaded(texture& picture) {
  if (ours(picture).needs_upload() && !ours(picture).upload() && on_error) {
    on_error("a damaged picture cannot be drawn");
  }
  return ours(picture).get();
}

bitmap sdl_graphics::render(const draw_list& list) {
  renderer().start();
  bitmap pixels = renderer().read_back(list, [this](texture& picture) { return uploaded(picture); });
  unpremultiply(pixels);
  return pixels;
}

void sdl_graphics::upload(const draw_list& list) {
  renderer().start();
  ++frame_number_;
  bool brings_large_pictures = false;
  for (const draw_command& command : list.commands) {
    if (!command.source) continue;
    lazy_texture& picture = ours(*command.source);
    const bool is_brought = picture.last_shown + 1 < frame_number_;
    brings_large_pictures =
        brings_large_pictures || (is_brought && picture.is_reloadable && is_large(picture));
    picture.last_shown = frame_number_;
    has_uploaded_ = has_uploaded_ || picture.needs_upload();
    if (picture.is_reloadable) picture.decode_in_background();
  }
  // A frame that brings large pictures from files, which the frame before did not show, shows another
  // screen: those of the last that it does not show go first, so that the two screens' pictures are not all
  // held at once, nor those of a screen that is kept out of sight, as the main menu's are on the map. Shown
  // again, they are decoded anew. Pictures that the game makes bring no screen, and are never unloaded.
  if (brings_large_pictures) unload_large_pictures();
  for (const draw_command& command : list.commands) {
    if (command.source) uploaded(*command.source);
  }
}

void sdl_graphics::present(const scanned_list& frame, const frame_damage& damage, SDL_Point origin) {
  keep_drawing_state(!damage.whole);
  upload(frame.list());
  renderer().redraw(frame, damage, origin, [](texture& picture) { return ours(picture).get(); });
  renderer().show_kept(origin);
}

bitmap sdl_graphics::redraw(const scanned_list& frame, const frame_damage& damage) {
  upload(frame.list());
  renderer().redraw(frame, damage, {}, [](texture& picture) { return ours(picture).get(); });
  bitmap pixels = renderer().read_kept();
  unpremultiply(pixels);
  return pixels;
}

void sdl_graphics::keep_drawing_state(bool keep) {
  if (!has_window_ || keep == keeps_drawing_state_) return;
  keeps_drawing_state_ = keep;
  mallopt(M_MMAP_THRESHOLD, keep ? block_of_drawing_state : large_block);
  // Else the heap would give them back at the end of each frame, when they lie at its top.
  mallopt(M_TRIM_THRESHOLD, keep ? heap_kept_for_drawing : default_trim_threshold);
  // A whole frame, as in a scroll, takes far more of them: the heap would keep them all.
  if (!keep) malloc_trim(0);
}

void sdl_graphics::between_frames() {
  renderer().start();
  std::erase_if(pictures_, [](const auto& each) { return each.expired(); });
  unload_spare_pictures();
  if (!has_uploaded_) upload_ahead();
  has_uploaded_ = false;
}

void sdl_graphics::unload_spare_pictures() {
  std::vector<std::shared_ptr<lazy_texture>> unseen;
  for (const auto& each : pictures_) {
    auto picture = each.lock();
    if (picture->is_reloadable && picture->get() && picture->last_shown != frame_number_ &&
        !is_large(*picture)) {
      unseen.push_back(std::move(picture));
    }
  }
  std::ranges::sort(unseen, std::greater(), &lazy_texture::last_shown);
  std::size_t bytes = 0;
  for (const auto& picture : unseen) {
    bytes += picture->byte_count();
    if (bytes > spare_bytes) picture->unload();
  }
}

void sdl_graphics::unload_large_pictures() {
  for (const auto& each : pictures_) {
    const auto picture = each.lock();
    if (picture && picture->is_reloadable && picture->get() && is_large(*picture) &&
        picture->last_shown != frame_number_) {
      picture->unload();
    }
  }
}

void sdl_graphics::upload_ahead() {
  const auto deadline = std::chrono::steady_clock::now() + time_for_uploading_ahead;
  // By a copy: whoever hears of a damaged picture may load or drop others.
  for (const auto& each : std::vector(pictures_)) {
    if (const auto picture = each.lock(); picture && picture->is_decoded()) uploaded(*picture);
    if (std::chrono::steady_clock::now() > deadline) return;
  }
}

}  // namespace platform
