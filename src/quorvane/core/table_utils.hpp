// Small operations on lists and maps.
#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <optional>
#include <vector>

namespace quorvane {

/// The index, or the key, of the first entry with that value.
template <class T>
std::optional<std::size_t> table_find(const std::vector<T>& list, const auto& value) {
  const auto found = std::ranges::find(list, value);
  return found == list.end() ? std::nullopt : std::optional<std::size_t>(found - list.begin());
}

template <class Key, class T, class Order>
std::optional<Key> table_find(const std::map<Key, T, Order>& table, const auto& value) {
  for (const auto& [key, held] : table) {
    if (held == value) return key;
  }
  return std::nullopt;
}

/// Lays the source's entries over the target's; the target's others stay.
template <class Map>
Map& table_copy(const Map& source, Map& target) {
  for (const auto& [key, value] : source) target.insert_or_assign(key, value);
  return target;
}

/// Appends another list.
template <class T>
std::vector<T>& table_add(std::vector<T>& list, const std::vector<T>& more) {
  list.insert(list.end(), more.begin(), more.end());
  return list;
}

/// Removes the first entry with that value only. False when there is none.
template <class T>
bool table_remove_value(std::vector<T>& list, const auto& value) {
  const auto index = table_find(list, value);
  if (index) list.erase(list.begin() + static_cast<std::ptrdiff_t>(*index));
  return index.has_value();
}

}  // namespace quorvane
