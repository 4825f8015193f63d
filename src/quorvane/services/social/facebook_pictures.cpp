// The part of mod_facebook that fetches users' pictures and keeps them in the temporary folder.
#include <algorithm>

#include <fmt/core.h>

#include "platform/digest.hpp"
#include "quorvane/services/social/mod_facebook.hpp"

namespace quorvane {
namespace {

using platform::url_escape;

constexpr std::string_view file_prefix = "fbicon_";

bool is_full(std::string_view type) {
  return type.starts_with("full");
}

std::string type_or_square(const std::string& type) {
  return type.empty() ? "square" : type;
}

bool add_picture(platform::group& holder, const platform::file_ref& file, std::string_view type) {
  auto texture = holder.stage().assets().picture(file);
  if (!texture) return false;
  auto& picture = holder.add<platform::image>(std::move(texture));
  const auto pieces = split("_", type);
  if (const auto side = is_full(type) && pieces.size() > 1 ? parse_number(pieces[1]) : std::nullopt) {
    picture.set_scale(static_cast<float>(*side) /
                      std::max(std::min(picture.width(), picture.height()), 1.0F));
  }
  return true;
}

}  // namespace

std::string mod_facebook::get_user_image_url(text user_id, text type) const {
  // Over https, whatever scheme the plugin names.
  const std::string host = split("://", core_.runtime.services.social.graph_host()).back();
  const std::string id = user_id.empty() ? own_id() : user_id;
  if (host.empty() || id.empty()) return {};
  return fmt::format("https://{}/{}/picture?type={}", host, url_escape(id), url_escape(type_or_square(type)));
}

platform::group& mod_facebook::get_user_image_obj(platform::group& parent, text user_id, text type, tie life,
                                                  outcome on_done) {
  const auto done = guarded(std::move(life), std::move(on_done));
  auto& holder = parent.add();
  // Escaped, neither part can hold a slash or a dot and lead out of the folder.
  const platform::file_ref file{
      fmt::format("{}{}_{}.png", file_prefix, url_escape(user_id.empty() ? own_id() : user_id),
                  url_escape(type_or_square(type))),
      platform::folder::temporary};
  const std::string url = get_user_image_url(user_id, is_full(type) ? "large" : type);

  if (add_picture(holder, file, type)) {
    done(true);
  } else if (url.empty()) {
    done(false);
  } else {
    core_.runtime.http.request(
        {.url = url}, life_,
        [this, shown = platform::handle(holder), file, type, done](const platform::http_response& response) {
          done(keep_picture(response, file) && shown && add_picture(*shown, file, type));
        });
  }
  return holder;
}

bool mod_facebook::keep_picture(const platform::http_response& response,
                                const platform::file_ref& file) const {
  if (!response.is_success() || !core_.runtime.assets.is_picture(response.body)) {
    core_.log.error("Network error - download failed");
    return false;
  }
  return !platform::write_file(core_.runtime.files.path(file), response.body);
}

void mod_facebook::delete_pictures() const {
  const auto& files = core_.runtime.files;
  for (const auto& name : files.list(platform::folder::temporary)) {
    if (name.starts_with(file_prefix)) files.remove(name, platform::folder::temporary);
  }
}

}  // namespace quorvane
