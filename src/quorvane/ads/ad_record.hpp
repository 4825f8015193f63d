// One entry of the ad catalogue, and the kinds of ad that there are.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.hpp"
#include "quorvane/core/server_action.hpp"

namespace quorvane {

enum class ad_kind { banner, screen, more, morecorner, task, rate, message, xbar, embed, complete };

/// How a surface delivers an ad. A record keeps its method as text, because links and events pass on even
/// the methods that this version does not know.
namespace ad_methods {
inline constexpr std::string_view own_banner = "bap";
inline constexpr std::string_view network_banner = "bam";
inline constexpr std::string_view own_screen = "sap";
inline constexpr std::string_view chartboost_screen = "scb";
inline constexpr std::string_view admob_screen = "sam";
inline constexpr std::string_view network_more = "mcb";
inline constexpr std::string_view rewarded_rate = "rrw";
inline constexpr std::string_view install_task = "tap";
inline constexpr std::string_view video_task = "tvg";
inline constexpr std::string_view rate_task = "trw";
inline constexpr std::string_view share_task = "tfb";
}  // namespace ad_methods

struct ad_record {
  std::string adid;
  /// The promoted app.
  std::string aid;
  std::string ad_method;
  /// The weight of the random pick. Never below 0.
  double priority = 0;
  /// In UTC, as "2026-01-15 12:00:00"; absent for an open end.
  std::optional<std::string> begin_date;
  std::optional<std::string> end_date;

  std::string img;
  /// Of the picture; 0 where the record does not say.
  float width = 0;
  float height = 0;
  std::string appname;
  std::string display_name;
  std::optional<std::string> price;
  std::string target_desc;

  std::optional<std::string> reward_name;
  /// The item counter that receives the reward.
  std::optional<std::string> reward_var;
  std::optional<int> reward_count;
  std::optional<server_action> msg;
  /// Before the same app may have another interstitial.
  double interval_hour = 0;

  /// Nothing when it is no object. A field of the wrong type counts as absent.
  static std::optional<ad_record> from_json(const json_value& record);

  bool has_reward() const { return reward_name && reward_var && reward_count; }
  ad_link link() const { return {.adid = adid, .aid = aid, .ad_method = ad_method}; }
  /// The action, marked as coming from this ad at that place.
  server_action attributed(server_action action, std::string_view tag) const;
};

using ad_list = std::vector<ad_record>;

}  // namespace quorvane
