// Ad pictures by name. One that is shipped with the app wins; any other is downloaded when it is first
// shown, and kept in the temporary folder. Names come from the server: one that could leave its folder is
// refused.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "quorvane/core/core_context.hpp"

namespace quorvane {

struct picture_place {
  platform::point at;
  /// The point of the picture that lies there, in fractions from its top-left corner.
  platform::point anchor{0.5F, 0.5F};
  /// A picture with a longer side than this is shrunk to it.
  std::optional<float> room;
};

class mod_ad_cache {
public:
  explicit mod_ad_cache(const core_context& core) : core_(core) {}

  /// Adds a group that holds the picture, or will once it has come; failed downloads are tried again for as
  /// long as the group lives, unless the catalogue gives no address for pictures. `on_loaded` runs when it
  /// comes, or after 100 ms when it was at hand.
  platform::group& load_image(platform::group& parent, const std::string& img,
                              const picture_place& place = {}, const std::function<void()>& on_loaded = {});
  /// Only a whole picture is stored and counts as success. The download outlives the listener, so that a
  /// picture which came too late for one ad is at hand for the next.
  void cache_ad_image(const std::string& img, platform::tie life = {},
                      std::function<void(bool is_success)> on_done = {});

  bool cache_image_exists(const std::string& img) const;
  /// The shipped file when there is one, else the cached one. These three give nothing for a refused name.
  std::optional<platform::file_ref> get_cache_image_patharray(const std::string& img) const;
  std::optional<std::filesystem::path> get_cache_image_pathfull(const std::string& img) const;
  std::optional<std::filesystem::path> get_quorvane_app_image_pathfull(const std::string& img) const;

private:
  /// The catalogue's address that the names follow; "" when it gives none.
  std::string picture_base() const;
  bool show_picture(platform::group& holder, const std::string& img, const picture_place& place) const;
  void download_into(platform::group& holder, const std::string& img, const picture_place& place,
                     const std::function<void()>& on_loaded);
  bool store(const std::string& img, const platform::http_response& reply);

  const core_context& core_;
  /// Those who wait for each download in flight.
  std::map<std::string, platform::signal<bool>> downloads_;
  /// The names whose bad reply has been logged: the retries would otherwise fill the log.
  std::set<std::string> reported_;
  platform::lifetime life_;
};

}  // namespace quorvane
