#include "quorvane/core/item_counters.hpp"

#include <algorithm>
#include <limits>

namespace quorvane {
namespace {

std::string stored_key(std::string_view name) {
  return "iap_v_" + std::string(name);
}

}  // namespace

std::optional<int> item_counters::iap_get_var(std::string_view name) const {
  const json_value stored = data_.get(category::sys, stored_key(name));
  if (stored.has_value()) return stored.as_int();
  return data_.get(category::appparams, "iap_vd_" + std::string(name)).as_int();
}

void item_counters::iap_set_var(std::string_view name, std::optional<int> value) {
  data_.set(category::sys, stored_key(name), value);
}

int item_counters::iap_inc_var(std::string_view name, int step) {
  using limits = std::numeric_limits<int>;
  const std::int64_t sum = std::int64_t{iap_get_var(name).value_or(0)} + step;
  const int count = static_cast<int>(std::clamp<std::int64_t>(sum, limits::min(), limits::max()));
  iap_set_var(name, count);
  return count;
}

}  // namespace quorvane
