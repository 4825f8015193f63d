/*
 * Finds ad pictures on the device or downloads them, and shows them in holder groups. load_image()
 * returns its holder at once; the picture may follow after a download, which is tried again after
 * each failure while the holder lives. Callers that want the same picture share one request
 * through its signal in downloads_. Picture names become parts of paths, so they are checked with
 * stays_inside() before a path is built from them.
 */
#include "quorvane/ads/mod_ad_cache.hpp"

#include <algorithm>

#include "platform/display/image.hpp"
#include "quorvane/core/file_utils.hpp"

namespace quorvane {
namespace {

constexpr platform::milliseconds retry_delay{1000};
// Three minutes.
constexpr platform::milliseconds download_timeout{180'000};

platform::file_ref shipped_file(const std::string& img) {
  return {"quorvane_app/ads/images/" + img, platform::folder::resources};
}

platform::file_ref cached_file(const std::string& img) {
  return {"quorvane/" + img, platform::folder::temporary};
}

}  // namespace

platform::group& mod_ad_cache::load_image(platform::group& parent, const std::string& img,
                                          const picture_place& place,
                                          const std::function<void()>& on_loaded) {
  auto& holder = parent.add();
  if (cache_image_exists(img)) {
    show_picture(holder, img, place);
    if (on_loaded) core_.calls.delay_scall(holder.life(), on_loaded);
  } else if (platform::stays_inside(img)) {
    core_.log.debug("image ----   not exist", img);
    download_into(holder, img, place, on_loaded);
  } else if (!img.empty()) {
    core_.log.error("refused the name of an ad picture", img);
  }
  return holder;
}

bool mod_ad_cache::show_picture(platform::group& holder, const std::string& img,
                                const picture_place& place) const {
  const auto file = get_cache_image_patharray(img);
  auto texture = file ? core_.runtime.assets.picture(*file) : nullptr;
  if (!texture) {
    core_.log.error("filename:" + img + "  download error");
    return false;
  }
  auto& picture = holder.add<platform::image>(std::move(texture));
  picture.set_position(place.at);
  picture.set_anchor(place.anchor.x, place.anchor.y);
  // Pictures are only ever shrunk, by their longer side: 192 by 128 in a room of 96 gets scale 0.5
  // and becomes 96 by 64, while one of 64 by 64 keeps its size.
  const float side = std::max(picture.width(), picture.height());
  if (place.room && side > *place.room) picture.set_scale(*place.room / side);
  return true;
}

void mod_ad_cache::download_into(platform::group& holder, const std::string& img, const picture_place& place,
                                 const std::function<void()>& on_loaded) {
  // Without a place to download from, trying again would only wake up every second for nothing.
  if (picture_base().empty()) return;
  // The holder is captured by reference, which is valid only because both this callback and the
  // retry timer are tied to its life. The other arguments are copied, as they must outlast this
  // call.
  cache_ad_image(img, holder.life(), [=, this, &holder](bool is_success) {
    core_.log.debug("parent   dispatchEvent", img, is_success);
    if (!is_success) {
      core_.runtime.timers.after(retry_delay, holder.life(),
                                 [=, this, &holder] { download_into(holder, img, place, on_loaded); });
    } else if (show_picture(holder, img, place)) {
      core_.calls.scall(on_loaded);
    }
  });
}

void mod_ad_cache::cache_ad_image(const std::string& img, platform::tie life,
                                  std::function<void(bool)> on_done) {
  const std::string base = picture_base();
  if (base.empty() || !platform::stays_inside(img)) {
    // A refusal is reported at once, without a request, and only to a caller that is still alive.
    if (life.alive()) core_.calls.scall(on_done, false);
    return;
  }

  // Must be asked before downloads_[img] below, which creates the entry.
  const bool is_running = downloads_.contains(img);
  downloads_[img].connect(std::move(life), [this, on_done = std::move(on_done)](bool is_success) {
    core_.calls.scall(on_done, is_success);
  });
  if (is_running) return;
  core_.log.debug("Progress Phase: began", img);
  // Tied to the cache's life and not to the caller's, so one holder that goes away does not stop
  // the download for the others.
  core_.runtime.http.request({.url = base + img, .timeout = download_timeout}, life_,
                             [this, img](const platform::http_response& reply) {
                               core_.log.debug("networkListener   event--", img, reply.status, reply.error);
                               // The entry leaves the map before the listeners run, so one that
                               // asks for the same picture again starts a new request instead of
                               // joining a finished one. store() runs before the emit, so on
                               // success the file is already in place for them.
                               const auto finished = downloads_.extract(img);
                               finished.mapped().emit(store(img, reply));
                             });
}

bool mod_ad_cache::store(const std::string& img, const platform::http_response& reply) {
  if (reply.is_error()) {
    core_.log.debug("Network error - download failed", img);
    return false;
  }
  core_.log.debug("displaying response image file", img);
  // The body itself is checked, so that an error page sent with a success status is not kept as a
  // picture.
  if (reply.is_success() && core_.runtime.assets.is_picture(reply.body)) {
    const auto file = core_.runtime.files.path(cached_file(img));
    forcemkfiledir(file);
    // write_file() returns an error, so the negation means success. The folder is made first
    // because it may not exist yet.
    if (!platform::write_file(file, reply.body)) return true;
  }
  // Retries can fail every second, so only the first failure of each name is logged as an error.
  // Network errors return earlier and do not count.
  if (reported_.insert(img).second) core_.log.error("filename:" + img + "  download error", reply.status);
  return false;
}

std::string mod_ad_cache::picture_base() const {
  // Empty while the data has no such entry. The name is appended directly, so a separating slash
  // must be part of this value.
  return core_.data.get(category::ads, "img_base").text_or();
}

bool mod_ad_cache::cache_image_exists(const std::string& img) const {
  const auto file = get_cache_image_patharray(img);
  return file && core_.files.file_exists(file->fn, file->dir);
}

std::optional<platform::file_ref> mod_ad_cache::get_cache_image_patharray(const std::string& img) const {
  if (!platform::stays_inside(img)) return std::nullopt;
  // A shipped picture wins over a downloaded one. The cached path is returned without a look at
  // the disk, which is why cache_image_exists() checks the result again.
  return core_.files.file_exists(shipped_file(img).fn) ? shipped_file(img) : cached_file(img);
}

std::optional<std::filesystem::path> mod_ad_cache::get_cache_image_pathfull(const std::string& img) const {
  if (!platform::stays_inside(img)) return std::nullopt;
  // Where a download of this name is stored, whether or not it is there yet.
  return core_.runtime.files.path(cached_file(img));
}

std::optional<std::filesystem::path> mod_ad_cache::get_quorvane_app_image_pathfull(
    const std::string& img) const {
  if (!platform::stays_inside(img)) return std::nullopt;
  return core_.runtime.files.path(shipped_file(img));
}

}  // namespace quorvane
