// Counters of game items, such as "point" and "hint". One that was never stored reads as its app parameter.
#pragma once

#include <optional>
#include <string_view>

#include "quorvane/core/mod_data.hpp"

namespace quorvane {

class item_counters {
public:
  explicit item_counters(mod_data& data) : data_(data) {}

  std::optional<int> iap_get_var(std::string_view name) const;
  /// Nothing brings the default back.
  void iap_set_var(std::string_view name, std::optional<int> value);
  /// Returns the new count.
  int iap_inc_var(std::string_view name, int step = 1);

private:
  mod_data& data_;
};

}  // namespace quorvane
