#include "quorvane/core/json_value.hpp"

#include <charconv>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "quorvane/core/text_utils.hpp"

namespace quorvane {
namespace {

using nlohmann::json;

/// Up to here a double holds every whole number.
constexpr double largest_exact = 9'007'199'254'740'992.0;
constexpr double largest_measure = 1e9;
/// Copying and writing a document recurse, so a hostile one must not be as deep as it likes.
constexpr int max_depth = 256;

bool is_whole(double number) {
  return std::trunc(number) == number && std::abs(number) <= largest_exact;
}

bool is_too_deep(std::string_view text) {
  int depth = 0;
  bool in_text = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"') {
      in_text = !in_text;
    } else if (in_text) {
      if (c == '\\') ++i;
    } else if (c == '[' || c == '{') {
      if (++depth > max_depth) return true;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

std::optional<double> parse_number(std::string_view text) {
  text = trim(text);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  double number = 0;
  const auto result = std::from_chars(text.begin(), text.end(), number);
  if (result.ec != std::errc{} || result.ptr != text.end() || !std::isfinite(number)) return std::nullopt;
  return number;
}

std::string number_text(double number) {
  return is_whole(number) ? std::to_string(static_cast<std::int64_t>(number)) : fmt::format("{}", number);
}

json_value::json_value(std::string_view text) : json_value(from(json(text))) {}

json_value::json_value(double number) {
  if (!std::isfinite(number)) return;
  *this = is_whole(number) ? of_integer(static_cast<std::int64_t>(number)) : from(json(number));
}

json_value json_value::of_flag(bool value) {
  return from(json(value));
}

json_value json_value::of_integer(std::int64_t value) {
  return from(json(value));
}

json_value json_value::object(const fields& entries) {
  json made = json::object();
  for (const auto& [key, value] : entries) {
    if (value.has_value()) made[key] = value.raw();
  }
  return from(std::move(made));
}

json_value json_value::array(const list& items) {
  json made = json::array();
  for (const auto& item : items) made.push_back(item.raw());
  return from(std::move(made));
}

json_value json_value::from(json&& document) {
  json_value made;
  if (!document.is_null()) made.node_ = std::make_shared<const json>(std::move(document));
  return made;
}

json_value json_value::parse(std::string_view text, std::string* error) {
  if (is_too_deep(text)) {
    if (error) *error = "the document is nested too deeply";
    return {};
  }
  try {
    return from(json::parse(text));
  } catch (const json::exception& failure) {
    if (error) *error = failure.what();
    return {};
  }
}

json_value json_value::part(const json& inner) const {
  json_value made;
  // The part shares the ownership of the whole document.
  if (!inner.is_null()) made.node_ = std::shared_ptr<const json>(node_, &inner);
  return made;
}

bool json_value::is_number() const {
  return raw().is_number();
}
bool json_value::is_text() const {
  return raw().is_string();
}
bool json_value::is_list() const {
  return raw().is_array();
}
bool json_value::is_object() const {
  return raw().is_object();
}

std::optional<double> json_value::number() const {
  if (is_number()) return node_->get<double>();
  if (is_text()) return parse_number(node_->get_ref<const std::string&>());
  return std::nullopt;
}

std::optional<std::int64_t> json_value::integer() const {
  const auto value = number();
  if (!value || std::abs(*value) > largest_exact) return std::nullopt;
  return static_cast<std::int64_t>(*value);
}

std::optional<int> json_value::as_int() const {
  const auto value = integer();
  if (!value || !std::in_range<int>(*value)) return std::nullopt;
  return static_cast<int>(*value);
}

std::optional<float> json_value::as_float() const {
  const auto value = number();
  if (!value || std::abs(*value) > largest_measure) return std::nullopt;
  return static_cast<float>(*value);
}

std::optional<std::string> json_value::text() const {
  if (is_text()) return node_->get<std::string>();
  if (raw().is_number_integer()) return node_->dump();
  if (is_number()) return number_text(node_->get<double>());
  return std::nullopt;
}

std::optional<bool> json_value::flag() const {
  if (!raw().is_boolean()) return std::nullopt;
  return node_->get<bool>();
}

json_value json_value::operator[](std::string_view key) const {
  if (!is_object()) return {};
  const auto found = node_->find(key);
  return found == node_->end() ? json_value() : part(*found);
}

std::size_t json_value::size() const {
  return raw().is_structured() ? node_->size() : 0;
}

json_value::list json_value::items() const {
  list found;
  if (!raw().is_structured()) return found;
  found.reserve(node_->size());
  for (const auto& item : *node_) found.push_back(part(item));
  return found;
}

json_value::fields json_value::entries() const {
  fields found;
  if (!is_object()) return found;
  for (const auto& [key, value] : node_->get_ref<const json::object_t&>()) {
    if (!value.is_null()) found.emplace_hint(found.end(), key, part(value));
  }
  return found;
}

json_value json_value::with(std::string_view key, const json_value& value) const {
  fields changed = entries();
  changed[std::string(key)] = value;
  return object(changed);
}

std::string json_value::dump() const {
  return raw().dump(-1, ' ', false, json::error_handler_t::replace);
}

const json& json_value::raw() const {
  static const json nothing;
  return node_ ? *node_ : nothing;
}

bool operator==(const json_value& a, const json_value& b) {
  return a.raw() == b.raw();
}

}  // namespace quorvane
