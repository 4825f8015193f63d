/*
 * Decides which ads are eligible and whether one may show now. A new catalogue is sorted and
 * stored once, while dates, installed apps and the rating are checked at every read, so a list can
 * shrink between two calls. The gate combines limits from the app parameters with counters and
 * times in the store; note_shown() writes the time that the interval check later reads.
 */
#include "quorvane/ads/mod_ads_utils.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "quorvane/core/text_utils.hpp"
#include "quorvane/core/time_utils.hpp"

namespace quorvane {
namespace {

struct kind_names {
  ad_kind kind;
  /// What its app parameters and counters begin with.
  const char* code;
  /// Its list in the catalogue.
  const char* list;
};

// The corner ad reads the same list as the more-apps page but has its own code, and so its own
// limits and counters.
constexpr std::array kinds{
    kind_names{ad_kind::banner, "ab", "banner"},    kind_names{ad_kind::screen, "as", "screen"},
    kind_names{ad_kind::more, "am", "more"},        kind_names{ad_kind::morecorner, "amc", "more"},
    kind_names{ad_kind::task, "at", "task"},        kind_names{ad_kind::rate, "ar", "rate"},
    kind_names{ad_kind::message, "ams", "message"}, kind_names{ad_kind::xbar, "ax", "xbar"},
    kind_names{ad_kind::embed, "ae", "embed"},      kind_names{ad_kind::complete, "ac", "complete"},
};

const kind_names& names_of(ad_kind kind) {
  // The result is dereferenced unchecked, so every kind passed in needs a row in the table.
  return *std::ranges::find(kinds, kind, &kind_names::kind);
}

std::string last_time_key(const std::string& code) {
  return "last_ad_" + code + "_time";
}

json_value by_priority(const json_value& list) {
  auto records = list.items();
  // The sort is stable, so ads of equal priority keep the order they were sent in. A record
  // without a numeric priority counts as 0 and goes behind the positive ones.
  std::ranges::stable_sort(records, std::greater<>(),
                           [](const json_value& record) { return record["priority"].number().value_or(0); });
  return json_value::array(records);
}

bool rewards_rating(const ad_record& ad, ad_kind kind) {
  return (kind == ad_kind::rate && ad.ad_method == ad_methods::rewarded_rate) ||
         (kind == ad_kind::task && ad.ad_method == ad_methods::rate_task);
}

}  // namespace

void mod_ads_utils::replace_catalogue(const json_value& ads) const {
  auto catalogue = ads.entries();
  // The list "more" comes up twice, which does no harm: sorting it again changes nothing, and once
  // erased it is simply not found.
  for (const auto& names : kinds) {
    const auto list = catalogue.find(names.list);
    if (list == catalogue.end()) continue;
    if (list->second.is_list()) {
      list->second = by_priority(list->second);
    } else {
      core_.log.error("skipped a part of the ad catalogue that is not a list", names.list);
      catalogue.erase(list);
    }
  }
  core_.data.set_all(category::ads, json_value::object(catalogue));
}

std::optional<ad_list> mod_ads_utils::get_ad_data(ad_kind kind) const {
  const json_value list = core_.data.get(category::ads, names_of(kind).list);
  // A missing list gives nothing, while a list whose ads were all filtered out gives an empty one;
  // callers can tell the two apart.
  if (!list.is_list()) return std::nullopt;

  ad_list ads;
  for (const auto& record : list.items()) {
    if (auto ad = ad_record::from_json(record)) ads.push_back(std::move(*ad));
  }
  filter_ad_data(ads, kind);
  return ads;
}

std::optional<ad_record> mod_ads_utils::entry(const std::optional<ad_list>& ads, int index) {
  if (!ads || index < 1 || index > std::ssize(*ads)) return std::nullopt;
  return (*ads)[index - 1];
}

void mod_ads_utils::filter_ad_data(ad_list& ads, ad_kind kind) const {
  // The fields run from year to second with fixed widths, so comparing the texts compares the
  // times, provided the catalogue's dates have the same form and are in UTC. A missing date is
  // replaced by now and never excludes the ad. Both ends are inclusive, but an end given as a bare
  // day sorts before every time on that day, so the ad is already out when the day begins.
  const std::string now = format_utc(core_.runtime.clock.epoch_seconds(), "%Y-%m-%d %H:%M:%S");
  std::erase_if(ads, [&](const ad_record& ad) {
    return now < ad.begin_date.value_or(now) || ad.end_date.value_or(now) < now;
  });
  // The more-apps list keeps the installed apps, and marks them.
  if (kind == ad_kind::more) return;

  std::erase_if(ads, [&](const ad_record& ad) {
    return is_installed(ad.aid) || (rewards_rating(ad, kind) && is_rated());
  });
}

std::optional<ad_record> mod_ads_utils::get_random_ad(const std::optional<ad_list>& ads) const {
  if (!ads) return std::nullopt;
  double total = 0;
  for (const auto& ad : *ads) total += ad.priority;
  if (total < 1) return std::nullopt;

  // Each ad takes as many draws as its priority. With priorities 3, 1 and 2 the total is 6, and a
  // draw of 4 leaves 1 after the first ad and 0 after the second, which is picked. An ad of
  // priority 0 is never picked, because what is left is still above 0 when its turn comes.
  auto left = static_cast<double>(core_.runtime.random.between(1, static_cast<std::int64_t>(total)));
  for (const auto& ad : *ads) {
    left -= ad.priority;
    if (left <= 0) return ad;
  }
  return std::nullopt;
}

bool mod_ads_utils::is_installed(std::string_view aid) const {
  const auto installed = split(",", core_.data.get(category::sys, "aids").text_or());
  return !aid.empty() && std::ranges::find(installed, aid) != installed.end();
}

bool mod_ads_utils::ad_tag_should_show(ad_kind kind, std::string_view tag) const {
  // Both pass without being counted or delayed.
  if (kind == ad_kind::task || kind == ad_kind::more) return true;
  const std::string code = names_of(kind).code;
  if (is_too_early(code) || is_within_interval(code, code + "_interval")) return false;
  return count_call(code + "_" + std::string(tag.empty() ? "default" : tag));
}

std::string mod_ads_utils::get_ad_tag_default(std::string_view key) {
  // A key without an underscore is kept whole, so "as" also gives "as_default".
  return std::string(key.substr(0, key.find('_'))) + "_default";
}

bool mod_ads_utils::is_too_early(const std::string& code) const {
  // A stored debug value takes the place of the app parameter, even when it is 0, which means no
  // wait. With a wait of 60, an ad is too early at 59 seconds of play and allowed at 60.
  const double wait = stored("debug_no_first_seconds_" + code).value_or(param(code + "_until").value_or(0));
  return wait > 0 && static_cast<double>(core_.stats.get_play_seconds()) < wait;
}

bool mod_ads_utils::is_within_interval(const std::string& code, std::string_view parameter) const {
  const auto overridden = stored("debug_interval_" + code);
  const auto interval = overridden ? overridden : param(parameter);
  const auto last = stored(last_time_key(code));
  // Without a limit or an earlier showing there is nothing to wait for.
  return interval && last && static_cast<double>(core_.runtime.clock.epoch_seconds()) - *last < *interval;
}

bool mod_ads_utils::count_call(const std::string& place) const {
  // A place without a parameter of its own uses the default's, and its counter too, so all such
  // places of a kind advance one count together.
  const std::string key = param(place) ? place : get_ad_tag_default(place);
  const double every = param(key).value_or(0);
  // A missing or zero frequency switches the place off, and the call is not counted.
  if (every == 0) return false;

  const double call = stored(key + "_times").value_or(1);
  core_.data.set(category::sys, key + "_times", call + 1);
  // The count starts at 1. With a frequency of 3 and a start at 5, call 3 is refused as too early
  // and the first ad shows at call 6, the next at 9. This "_until" is a number of calls, unlike
  // the one in is_too_early(), which is in seconds.
  return call >= param(place + "_until").value_or(0) && std::fmod(call, every) == 0;
}

void mod_ads_utils::note_shown(ad_kind kind) const {
  note_shown(names_of(kind).code);
}

void mod_ads_utils::note_shown(const std::string& code) const {
  core_.data.set(category::sys, last_time_key(code), core_.runtime.clock.epoch_seconds());
}

void mod_ads_utils::open_ad_url(const ad_link& link) const {
  if (!core_.constants.has_server()) {
    core_.log.debug("no server to link to", link.adid, link.aid);
    return;
  }
  const form_fields query{{"d", core_.device.get_device_id()},
                          {"ad", link.adid},
                          {"t", json_value(core_.device.get_target_type()).text_or()},
                          {"m", core_.runtime.device.model},
                          {"dv", std::to_string(core_.device.get_device_type())},
                          {"fa", core_.appinfo.get_appinfo("aid").text_or()},
                          {"ta", link.aid},
                          {"am", link.ad_method}};
  core_.runtime.services.links.open_url(core_.constants.link_url() + "?" + array_to_urlvaluepair(query));
}

std::optional<double> mod_ads_utils::param(std::string_view name) const {
  return core_.appinfo.get_appparams(name).number();
}

std::optional<double> mod_ads_utils::stored(std::string_view key) const {
  return core_.data.get(category::sys, key).number();
}

}  // namespace quorvane
