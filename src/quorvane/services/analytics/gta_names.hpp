// The analytics' tables of names: what a record's fields are called in the mirror, and the ads'
// abbreviations.
#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "quorvane/core/json_value.hpp"

namespace quorvane {

/// For "v1", "v2" and so on. A field without a name is not mirrored.
using mirror_names = std::vector<std::string>;

/// By the kind of record.
std::map<std::string, mirror_names> standard_mirror_names();

struct abbreviation {
  std::string_view word;
  std::string_view code;
};

std::span<const abbreviation> ad_types();
std::span<const abbreviation> ad_providers();
/// Both tables, as the tracker's file holds them.
json_value ad_abbreviations();
/// The code of the first word that occurs in the value, whatever its case.
std::optional<std::string_view> trackevent_get_ad_data(std::span<const abbreviation> table,
                                                       std::string_view value);

}  // namespace quorvane
