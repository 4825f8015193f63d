/*
 * Reads typed values out of one JSON record, so that a mistake in a data file leads to a report
 * and a fallback. An absent field is passed over in silence, while one of the wrong type is
 * reported and then treated as absent. The readers for integers, durations, points and colors
 * build on number and numbers and leave the reporting to them. Nested records get the same
 * reporter.
 */
#include "quorvane/ui/field_reader.hpp"

#include <fmt/core.h>

namespace quorvane {
std::vector<float> numbers_in(const json_value& list, std::size_t at_least) {
  if (!list.is_list() || list.size() < at_least) return {};
  std::vector<float> numbers;
  for (const json_value& item : list.items()) {
    const auto number = item.as_float();
    // One bad item voids the whole list, as skipping it would shift the later numbers to wrong
    // positions.
    if (!number) return {};
    numbers.push_back(*number);
  }
  return numbers;
}

void field_reader::report_wrong(key name, std::string_view expected) const {
  report_(fmt::format("\"{}\" is not {}", name, expected));
}

std::optional<float> field_reader::number(key name) const {
  const auto number = record_[name].as_float();
  if (!number && has(name)) report_wrong(name, "a number");
  return number;
}

std::optional<int> field_reader::integer(key name) const {
  const auto found = number(name);
  // The cast cuts off the fraction, so 2.9 gives 2 and -2.9 gives -2; durations are thus whole
  // milliseconds.
  return found ? std::optional(static_cast<int>(*found)) : std::nullopt;
}

std::optional<platform::milliseconds> field_reader::duration(key name) const {
  const auto found = integer(name);
  return found ? std::optional(platform::milliseconds(*found)) : std::nullopt;
}

std::optional<bool> field_reader::flag(key name) const {
  const json_value value = record_[name];
  if (const auto number = value.number()) return *number != 0;
  if (value.has_value() && !value.flag()) report_wrong(name, "true or false");
  return value.flag();
}

std::string field_reader::text(key name, std::string_view otherwise) const {
  if (auto text = record_[name].text()) return std::move(*text);
  if (has(name)) report_wrong(name, "a text");
  return std::string(otherwise);
}

std::vector<float> field_reader::numbers(key name, std::size_t at_least) const {
  auto numbers = numbers_in(record_[name], at_least);
  // The empty result does not tell a missing field from a bad one, so has() decides whether to
  // report.
  if (numbers.empty() && has(name)) report_wrong(name, fmt::format("a list of {} numbers", at_least));
  return numbers;
}

std::optional<platform::point> field_reader::pair(key name) const {
  const auto values = numbers(name, 2);
  if (values.empty()) return std::nullopt;
  // Further numbers are ignored: [4, 5, 6] gives the point 4, 5.
  return platform::point{values[0], values[1]};
}

std::optional<platform::color> field_reader::color(key name) const {
  const auto bytes = numbers(name, 3);
  if (bytes.empty()) return std::nullopt;
  // Without a fourth number the color is opaque.
  return platform::color::from_bytes(bytes[0], bytes[1], bytes[2], bytes.size() > 3 ? bytes[3] : 255);
}

json_value::list field_reader::list(key name) const {
  const json_value value = record_[name];
  if (value.is_list()) return value.items();
  if (value.has_value()) report_wrong(name, "a list");
  return {};
}

std::optional<field_reader> field_reader::record(key name) const {
  const json_value value = record_[name];
  if (value.is_object()) return field_reader(value, report_);
  if (value.has_value()) report_wrong(name, "a record");
  return std::nullopt;
}

std::vector<field_reader> field_reader::records(key name) const {
  std::vector<field_reader> found;
  for (const json_value& item : list(name)) {
    if (item.is_object()) {
      found.emplace_back(item, report_);
    } else {
      // Unlike in numbers, a bad entry is only left out, so positions in the result may differ
      // from those in the file.
      report_wrong(name, "a list of records");
    }
  }
  return found;
}

}  // namespace quorvane
