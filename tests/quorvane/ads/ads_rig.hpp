// The framework on the built pictures, with a picture host that the test scripts.
#pragma once

#include <algorithm>

#include <gmock/gmock.h>

#include "support/ad_samples.hpp"
#include "support/framework_rig.hpp"

namespace quorvane {

using namespace std::chrono_literals;

struct ads_rig : support::framework_rig {
  explicit ads_rig(platform::device_profile device = platform::device_profile::desktop())
      : framework_rig(
            {.platform = {.resources = support::resource_dir("gloamfinch"), .device = std::move(device)},
             .server = "http://maker.test"}) {
    http.respond = [this](const platform::http_request& request) {
      return request.url.starts_with("http://pictures.test/")
                 ? picture_reply
                 : platform::http_response{.status = 200, .body = "{}"};
    };
    framework().tracker.init({});
  }

  platform::http_response picture_reply{.status = 200, .body = support::plain_png(runtime(), {320, 50})};

  /// As a configuration reply does.
  void receive(std::string_view catalogue, std::string_view params = "{}") {
    framework().do_response(
        json_value::object({{"ads", json_value::parse(catalogue).with("img_base", "http://pictures.test/")},
                            {"params", json_value::parse(params)}}));
  }

  json_value sys(std::string_view key) { return framework().data.get(category::sys, key); }
  void set_sys(std::string_view key, const json_value& value) {
    framework().data.set(category::sys, key, value);
  }
  bool shows(std::string_view id) { return root().find(id) != nullptr; }

  std::size_t picture_requests() const {
    return std::ranges::count_if(
        http.requests, [](const auto& request) { return request.url.starts_with("http://pictures"); });
  }

  /// Of the message box that is up once the queues have had their time; "" for none.
  std::string box_title() {
    advance(1300ms);
    const auto* box = runtime().dialogs.current_alert();
    return box ? box->title : "";
  }
};

/// The ids of the ads, joined.
inline std::string adids(const std::optional<ad_list>& ads) {
  std::string joined;
  for (const auto& ad : ads.value_or(ad_list{})) joined += ad.adid;
  return joined;
}

}  // namespace quorvane
