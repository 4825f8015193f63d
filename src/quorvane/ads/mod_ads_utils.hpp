// The ad catalogue as it stands now, the gate that says whether an ad may show at a place, and the link that
// a click opens. All its state is in the data store.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "quorvane/ads/ad_record.hpp"
#include "quorvane/core/core_context.hpp"

namespace quorvane {

class mod_ads_utils {
public:
  explicit mod_ads_utils(const core_context& core) : core_(core) {}

  /// Takes the server's catalogue, each list by falling priority. What it lacks, or sends as no list, falls
  /// back to the shipped one.
  void replace_catalogue(const json_value& ads) const;
  /// The kind's list, filtered. Nothing when the catalogue has no such list.
  std::optional<ad_list> get_ad_data(ad_kind kind) const;
  /// Entry `index` of that list, from 1.
  static std::optional<ad_record> entry(const std::optional<ad_list>& ads, int index);
  bool has_ads(ad_kind kind) const { return entry(get_ad_data(kind), 1).has_value(); }
  /// Drops the ads that are out of date, those for apps that the player has, and rewards for a rating that
  /// has been given.
  void filter_ad_data(ad_list& ads, ad_kind kind) const;
  /// By weight. Nothing when no ad has any.
  std::optional<ad_record> get_random_ad(const std::optional<ad_list>& ads) const;

  bool is_installed(std::string_view aid) const;
  bool is_rated() const { return core_.data.get(category::sys, "rated").has_value(); }
  void set_rated() const { core_.data.set(category::sys, "rated", 1); }

  /// The show gate. A call that gets past the two waits counts towards the place's "every n-th".
  bool ad_tag_should_show(ad_kind kind, std::string_view tag = {}) const;
  /// "as_pause" gives "as_default".
  static std::string get_ad_tag_default(std::string_view key);
  /// Whether the least gap between two ads still runs: since `last_ad_<code>_time`, by the app parameter or
  /// the debug console's override.
  bool is_within_interval(const std::string& code, std::string_view parameter) const;
  /// Starts the kind's interval.
  void note_shown(ad_kind kind) const;
  void note_shown(const std::string& code) const;

  void open_ad_url(const ad_link& link) const;

private:
  std::optional<double> param(std::string_view name) const;
  std::optional<double> stored(std::string_view key) const;
  bool is_too_early(const std::string& code) const;
  bool count_call(const std::string& place) const;

  const core_context& core_;
};

}  // namespace quorvane
