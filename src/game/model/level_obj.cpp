/*
 * Turns the JSON of a level into a level_obj and checks it on the way. The reader fetches each
 * key, tests its type and range, and finally tests fields against each other. The first breach
 * throws a level_error that names the file, the key and the problem, so a caller gets either a
 * complete level or an exception. Starting from text adds a parsing step whose failures are turned
 * into the same kind of error.
 */
#include "game/model/level_obj.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "game/model/json_number.hpp"

namespace game {
namespace {

using nlohmann::json;
using namespace mod_grid;

// Half the range, so that two such numbers can be added without overflow: twice 1,073,741,823
// still fits an int.
constexpr int largest_number = std::numeric_limits<int>::max() / 2;
constexpr int largest_element = 9999;

class level_reader {
public:
  level_reader(const json& document, std::string_view file) : document_(document), file_(file) {}

  level_obj read() const {
    // Tested first, so that a list or a bare number is reported as such and not as a missing key.
    if (!document_.is_object()) refuse("level", "must be a JSON object");
    level_obj level;
    level.rows = integer(required("rows"), "rows", 1, max_board_side);
    level.cols = integer(required("cols"), "cols", 1, max_board_side);
    // Needs the rows and columns read above, since the layout is checked against them.
    level.layout_map = layout(level.rows, level.cols);
    level.moves_limited = integer(required("moves_limited"), "moves_limited");
    level.challenge = challenge();
    level.element_types = element_types();
    level.bubble = bubble();
    level.tuning = tuning();
    if (const json* bg = find("bg")) level.bg = background(*bg);
    if (const json* list = find("words")) level.words = words(*list);
    // Comes last because it compares the layout with the element types.
    check_fill_ends(level);
    return level;
  }

private:
  // Never returns, so code after a failed test can rely on the value: required() dereferences its
  // pointer without an else.
  [[noreturn]] void refuse(std::string_view key, std::string_view problem) const {
    throw level_error(file_, key, problem);
  }

  const json* find(const char* key) const {
    const auto found = document_.find(key);
    // A key set to null counts as absent: an optional one is skipped, a required one is reported
    // as missing.
    return found == document_.end() || found->is_null() ? nullptr : &*found;
  }

  const json& required(const char* key) const {
    const json* value = find(key);
    if (value == nullptr) refuse(key, "is missing");
    return *value;
  }

  int integer(const json& value, std::string_view key, int least = -largest_number,
              int most = largest_number) const {
    // A fraction or a number written as text fails here, before the range is looked at. Both
    // limits are inclusive, so with a least of 1 a value of 1 passes and 0 is refused.
    const auto number = whole_number(value);
    if (!number) refuse(key, fmt::format("{} is not a whole number that the game can hold", value.dump()));
    if (*number < least) refuse(key, fmt::format("{} is less than {}", *number, least));
    if (*number > most) refuse(key, fmt::format("{} is more than {}", *number, most));
    return *number;
  }

  layout_rows layout(int rows, int cols) const {
    constexpr const char* key = "layout_map";
    const json& list = required(key);
    if (!list.is_array() || std::ssize(list) != rows) {
      refuse(key, fmt::format("must be a list of {} rows", rows));
    }

    layout_rows result;
    for (const json& row : list) {
      // Added before the test so that the size is already this row's number, counted from 1, in
      // the message.
      auto& cells = result.emplace_back();
      if (!row.is_array() || std::ssize(row) != cols) {
        refuse(key, fmt::format("row {} must be a list of {} cells", result.size(), cols));
      }
      for (const json& value : row) cells.push_back(integer(value, key, 0));
    }
    return result;
  }

  std::vector<goal> challenge() const {
    constexpr const char* key = "challenge";
    const json& list = required(key);
    if (!list.is_array() || list.empty() || std::ssize(list) > max_goals) {
      refuse(key, fmt::format("must be a list of 1 to {} goals", max_goals));
    }

    std::vector<goal> goals;
    std::int64_t total = 0;
    for (const json& entry : list) {
      // contains() is false for an entry that is not an object, so a bare number gets this message
      // as well. The lookups below need both keys to exist.
      if (!entry.contains("element") || !entry.contains("count")) {
        refuse(key, R"(every goal needs "element" and "count")");
      }
      goals.push_back({.element = integer(entry["element"], key), .count = integer(entry["count"], key)});
      total += goals.back().count;
    }
    // The goal score divides by this sum. Single counts may be 0 or negative, so it is the total
    // that is tested: 3 and -3 are refused together.
    if (total == 0) refuse(key, "the counts add up to 0");
    return goals;
  }

  std::vector<int> element_types() const {
    constexpr const char* key = "element_types";
    const json& list = required(key);
    if (!list.is_array() || list.empty()) refuse(key, "must be a list of at least one element type");

    std::vector<int> types;
    for (const json& entry : list) types.push_back(integer(entry, key, 0, largest_element));
    return types;
  }

  std::optional<bubble_supply> bubble() const {
    constexpr const char* key = "bubble";
    const json* list = find(key);
    if (list == nullptr) return {};
    if (!list->is_array() || list->size() != 3) refuse(key, "must be [total, minimum, maximum]");

    const bubble_supply supply{integer(list->at(0), key), integer(list->at(1), key),
                               integer(list->at(2), key)};
    // Tested before the total, so [0, 5, 2] is refused, while [0, 2, 5] passes and means no
    // supply.
    if (supply.minimum > supply.maximum) refuse(key, "the minimum exceeds the maximum");
    if (supply.total == 0) return {};
    return supply;
  }

  void read_number(const char* key, double& target) const {
    const json* value = find(key);
    // Without the key, the target keeps the default it came with.
    if (value == nullptr) return;
    const auto number = number_or_numeric_text(*value);
    if (!number) refuse(key, fmt::format("{} is not a number", value->dump()));
    target = *number;
  }

  fortune_tuning tuning() const {
    fortune_tuning result;
    read_number("fortune_q1", result.fortune_q1);
    read_number("fortune_y2", result.fortune_y2);
    read_number("fortune_x", result.fortune_x);
    read_number("fortune_n", result.fortune_n);
    // Tested after all four are read, so defaults take part: a file that sets only "fortune_x" is
    // still compared with the default "fortune_n".
    if (result.fortune_y2 == 0) refuse("fortune_y2", "must not be 0");
    if (result.fortune_x == result.fortune_n) refuse("fortune_x", R"(must differ from "fortune_n")");
    return result;
  }

  std::string background(const json& value) const {
    if (value.is_string()) return value.get<std::string>();
    if (!value.is_number()) refuse("bg", "must be a number or a text");
    // Goes through double, so 3 and 3.0 give the same text.
    return fmt::format("{}", value.get<double>());
  }

  std::vector<std::string> words(const json& list) const {
    // Every entry is tested first, because the conversion below would throw the JSON library's own
    // exception on anything but a text.
    if (!list.is_array() ||
        !std::all_of(list.begin(), list.end(), [](const json& w) { return w.is_string(); })) {
      refuse("words", "must be a list of texts");
    }
    return list.get<std::vector<std::string>>();
  }

  void check_fill_ends(const level_obj& level) const {
    const auto is_bubbled_placeholder = [](int v) {
      return element_type(v) == ELEMENT_TYPE_RANDOM && has_bubble(v);
    };
    // A basic element is needed when the layout has a placeholder in a bubble or when one of the
    // element types carries a bubble itself. One type that is not a barrel is then enough to pass.
    const bool needs_a_basic = !cls_m3_map(level.layout_map).grids_where(is_bubbled_placeholder).empty() ||
                               std::ranges::any_of(level.element_types, has_bubble);
    if (needs_a_basic && std::ranges::all_of(level.element_types, element_is_barrel)) {
      refuse("element_types", "holds only barrels, which cannot fill a bubble");
    }
    // The list is known to have an entry by now, so this cannot hold merely because it is empty.
    // The empty code may appear beside other types.
    if (std::ranges::all_of(level.element_types, element_is_empty)) {
      refuse("element_types", "holds only the empty code, which cannot fill a cell");
    }
  }

  // Both are borrowed and must outlive the reader; parse_level() makes one for a single call.
  const json& document_;
  std::string_view file_;
};

}  // namespace

// A missing row count in a.json reads "a.json: rows: is missing".
level_error::level_error(std::string_view file, std::string_view key, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}: {}", file, key, problem)) {}

level_obj parse_level(const json& document, std::string_view file) {
  return level_reader(document, file).read();
}

level_obj parse_level_text(std::string_view text, std::string_view file) {
  try {
    return parse_level(json::parse(text), file);
  } catch (const json::exception& error) {
    throw level_error(file, "not valid JSON", error.what());
  }
}

}  // namespace game
