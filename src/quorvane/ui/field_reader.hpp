// Reads the fields of one record of a data file. A field of the wrong type is reported and counts as absent.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"
#include "platform/geometry.hpp"
#include "quorvane/core/json_value.hpp"

namespace quorvane {

class field_reader {
public:
  using key = std::string_view;
  using reporter = std::function<void(const std::string& fault)>;

  field_reader(json_value record, reporter report) : record_(std::move(record)), report_(std::move(report)) {}

  bool has(key name) const { return record_[name].has_value(); }
  json_value operator[](key name) const { return record_[name]; }

  /// A text that holds a number will do.
  std::optional<float> number(key name) const;
  std::optional<int> integer(key name) const;
  std::optional<platform::milliseconds> duration(key name) const;
  /// A number will do: 0 is false.
  std::optional<bool> flag(key name) const;
  bool is_set(key name) const { return flag(name).value_or(false); }
  std::string text(key name, std::string_view otherwise = {}) const;

  /// Empty unless it is a list of at least that many numbers.
  std::vector<float> numbers(key name, std::size_t at_least) const;
  /// From [x, y], and from [r, g, b] or [r, g, b, a] in bytes.
  std::optional<platform::point> pair(key name) const;
  std::optional<platform::color> color(key name) const;

  json_value::list list(key name) const;
  std::optional<field_reader> record(key name) const;
  /// The entries of a list of records.
  std::vector<field_reader> records(key name) const;

  void report(const std::string& fault) const { report_(fault); }
  void report_wrong(key name, std::string_view expected) const;

private:
  json_value record_;
  reporter report_;
};

/// Empty unless the value is a list of at least that many numbers.
std::vector<float> numbers_in(const json_value& list, std::size_t at_least);

}  // namespace quorvane
