// Small operations on texts. For begin_with there is std::string_view::starts_with.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace quorvane {

/// The fields of a form or a query, in the order in which they are sent.
using form_fields = std::vector<std::pair<std::string, std::string>>;

/// At most `max` pieces, the last holding the unsplit rest. None for an empty separator.
std::vector<std::string> split(std::string_view separator, std::string_view text,
                               std::optional<std::size_t> max = std::nullopt);
/// The first `max` pieces (0 for all); the rest is dropped. An empty separator gives the single characters.
std::vector<std::string> split_string(std::string_view text, std::string_view separator, std::size_t max = 0);
std::string table2connectstr(const std::vector<std::string>& pieces, std::string_view separator = ",");

/// Drops as many bytes as the prefix has, without comparing them.
std::string rm_begin_with(std::string_view text, std::string_view prefix);
std::string_view trim(std::string_view text);
/// ASCII letters only.
std::string to_lower(std::string_view text);
std::string replace_all(std::string_view text, std::string_view wanted, std::string_view replacement);

/// "key=value&key=value", both sides URL-escaped.
std::string array_to_urlvaluepair(const form_fields& fields);

/// A name of more than `max` characters loses what follows its first "-", and then its end for "...".
std::string truncate_app_name(std::string_view name, std::size_t max);
/// "Abc Def - Free" gives "Abc Def".
std::string get_main_appname(std::string_view name);

}  // namespace quorvane
