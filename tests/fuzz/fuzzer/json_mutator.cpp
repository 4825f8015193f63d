/*
 * Turns one JSON text into another by parsing it, altering values in the tree and writing it out
 * again, so the result is JSON whatever was changed. Each round lists the values of the document,
 * picks one as target and copies another as donor, and the kind of the target decides what happens
 * to it. All choices come from one seeded generator, so the same seed, words and text give the
 * same result.
 */
#include "fuzz/fuzzer/json_mutator.hpp"

#include <cmath>

#include <nlohmann/json.hpp>

#include "quorvane/core/json_value.hpp"

namespace fuzz {
namespace {

using nlohmann::json;

// Many of these sit at the edge of a type: the ends of the 32-bit and 64-bit integers, 2 to the
// power of 53, where a double stops telling neighbouring integers apart, and 1e300, which no float
// holds.
const json awkward_numbers = json::parse(R"([
  0, 1, -1, 2, 0.5, 1e-7, 1e-40, 255, 65536, 1e6, 1e9, 2147483647, -2147483648, 2147483648, 1e12,
  9007199254740992, -9007199254740992, 9223372036854775807, 1e19, 3e38, -3e38, 1e300, -1e300])");

const json awkward_values = json::parse(R"([
  null, true, false, [], {}, [[]], [{}], [0, 0, 0], "", " ", "0", "-1", "nan", "1e400", "2147483647", ",", "/",
  "..", "../..", "{}", "%s%d%", "\n\n", "\u0000", "é\ud83d\ude00", "zzz", "1-2000000000"])");

// Lists the value itself before what it contains, so the list is never empty and below() never
// divides by zero. The pointers hold only until an array or object above them changes.
void list_values(json& value, std::vector<json*>& values) {
  values.push_back(&value);
  if (!value.is_structured()) return;
  for (json& inner : value) list_values(inner, values);
}

}  // namespace

std::optional<std::string> json_mutator::mutate(std::string_view text) {
  const auto parsed = quorvane::json_value::parse(text);
  if (!parsed.has_value()) return std::nullopt;

  // A run of the whole game is slow, so an input may carry many changes. A strict reader lets few pass.
  json document = parsed.raw();
  if (below(8) == 0) flood(document);
  // The shift is 0 to 5, so there are 1 to 32 changes. Small numbers are favoured: a single change
  // comes up in about four of ten runs.
  for (std::size_t changes = std::size_t{1} << below(1 + below(6)); changes > 0; --changes) {
    // Listed again for each change, as the last one may have moved or freed values. The donor is a
    // copy, since it can be the target itself or lie inside it.
    std::vector<json*> values;
    list_values(document, values);
    const json donor = *values[below(values.size())];
    change(*values[below(values.size())], donor);
  }
  return quorvane::json_value::from(std::move(document)).dump();
}

void json_mutator::change(json& value, const json& donor) {
  if (below(8) == 0) {
    value = below(2) == 0 ? donor : any_value();
  } else if (value.is_structured()) {
    change_structure(value, donor);
  } else if (value.is_number()) {
    value = below(2) == 0 ? near(value.get<double>()) : awkward_numbers[below(awkward_numbers.size())];
  } else {
    // A donor of the same type keeps the document plausible, so that it gets further into the
    // reader.
    value = donor.type() == value.type() && below(2) == 0 ? donor : any_value();
  }
}

void json_mutator::change_structure(json& value, const json& donor) {
  // Must not be called on an empty value, because below(0) would divide by zero.
  const auto any_entry = [&] { return std::next(value.begin(), static_cast<int>(below(value.size()))); };
  if (!value.empty() && below(4) == 0) {
    value.erase(any_entry());
  } else if (below(4) == 0) {
    flood(value);
  } else if (value.is_array()) {
    const json entry = value.empty() || below(2) == 0 ? donor : json(*any_entry());
    value.insert(value.end(), below(8) == 0 ? 20 : 1, entry);
  } else {
    // A word that is a key already has its value replaced, so this alters known fields as well as
    // adding new ones.
    for (std::size_t keys = 1 + below(8); keys > 0; --keys) value[any_word()] = any_value();
    if (below(2) == 0) value[any_word()] = donor;
  }
}

/// Gives one value to all the numbers below, or to all the texts, or to a share of either.
void json_mutator::flood(json& value) {
  const bool of_numbers = below(4) != 0;
  const json replacement = of_numbers ? awkward_numbers[below(awkward_numbers.size())] : any_value();
  const std::size_t one_in = std::size_t{1} << below(4);
  std::vector<json*> values;
  list_values(value, values);
  // The pointers stay good during the loop, because only numbers and texts are overwritten and
  // those contain no other listed value.
  for (json* each : values) {
    if ((of_numbers ? each->is_number() : each->is_string()) && below(one_in) == 0) *each = replacement;
  }
}

/// One decimal digit up or down, which also walks through the fields of a cell's code.
json json_mutator::near(double number) {
  // The step is a digit from 1 to 9 times a power of ten up to 10,000,000. With digit 3 and power
  // 2, for example, 1205 becomes 1505 or 905.
  const double step = std::pow(10.0, below(2) == 0 ? 0 : below(8)) * static_cast<double>(1 + below(9));
  return quorvane::json_value(below(2) == 0 ? number + step : number - step).raw();
}

json json_mutator::any_value() {
  if (below(64) == 0) return std::string(2000, 'W');
  switch (below(4)) {
    case 0: return any_word();
    case 1: return awkward_values[below(awkward_values.size())];
    default: return awkward_numbers[below(awkward_numbers.size())];
  }
}

}  // namespace fuzz
