// Positions on a board, and sets of them. Columns (x) and rows (y) count from 1 at the top left; pieces fall
// towards larger y. "Cell order" is by column, then by row.
#pragma once

#include <array>
#include <bit>
#include <compare>
#include <cstdint>
#include <initializer_list>

namespace game {

/// Boards have at most this many rows and columns.
inline constexpr int max_board_side = 8;

/// A position, or a step between two. Sorts in cell order.
struct cell {
  int x = 0;
  int y = 0;

  friend bool operator==(const cell&, const cell&) = default;
  friend constexpr std::strong_ordering operator<=>(const cell& a, const cell& b) {
    return a.x != b.x ? a.x <=> b.x : a.y <=> b.y;
  }
  friend constexpr cell operator+(cell a, cell b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr cell operator-(cell a, cell b) { return {a.x - b.x, a.y - b.y}; }
};

namespace towards {
inline constexpr cell left{-1, 0};
inline constexpr cell right{1, 0};
inline constexpr cell up{0, -1};
inline constexpr cell down{0, 1};
/// The search for swaps tries them in this order, on which the hint depends.
inline constexpr std::array sides{left, right, down, up};
}  // namespace towards

struct board_size {
  int cols = 0;
  int rows = 0;

  friend bool operator==(const board_size&, const board_size&) = default;
};

/// Where a board cell stands in cell order on the largest board, from 0.
constexpr int slot_of(cell at) {
  return (at.x - 1) * max_board_side + at.y - 1;
}

/// One value for each board cell.
template <class Value>
class cell_table {
public:
  Value& operator[](cell at) { return values_[slot_of(at)]; }
  const Value& operator[](cell at) const { return values_[slot_of(at)]; }

private:
  std::array<Value, max_board_side * max_board_side> values_{};
};

/// A set of board cells, walked in cell order.
class cell_set {
public:
  class iterator {
  public:
    explicit iterator(std::uint64_t rest) : rest_(rest) {}

    cell operator*() const {
      const int slot = std::countr_zero(rest_);
      return {slot / max_board_side + 1, slot % max_board_side + 1};
    }
    iterator& operator++() {
      rest_ &= rest_ - 1;
      return *this;
    }
    friend bool operator==(const iterator&, const iterator&) = default;

  private:
    std::uint64_t rest_;
  };

  cell_set() = default;
  cell_set(std::initializer_list<cell> cells) {
    for (const cell at : cells) insert(at);
  }

  void insert(cell at) { bits_ |= bit(at); }
  void merge(cell_set others) { bits_ |= others.bits_; }

  /// False for any position off the board.
  bool contains(cell at) const {
    return at.x >= 1 && at.x <= max_board_side && at.y >= 1 && at.y <= max_board_side &&
           (bits_ & bit(at)) != 0;
  }
  bool intersects(cell_set others) const { return (bits_ & others.bits_) != 0; }
  bool empty() const { return bits_ == 0; }
  int size() const { return std::popcount(bits_); }
  cell front() const { return *begin(); }

  iterator begin() const { return iterator(bits_); }
  iterator end() const { return iterator(0); }

  friend bool operator==(const cell_set&, const cell_set&) = default;

private:
  static std::uint64_t bit(cell at) { return std::uint64_t{1} << slot_of(at); }

  std::uint64_t bits_ = 0;
};

}  // namespace game
