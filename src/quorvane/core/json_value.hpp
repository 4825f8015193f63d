// A JSON value as the data store, the resource files and the server hand it out. It is immutable, cheap to
// copy and forgiving: a value that is missing or of another type reads as nothing, and no reader throws.
#pragma once

#include <concepts>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace quorvane {

/// The finite number that a text holds, blanks around it allowed.
std::optional<double> parse_number(std::string_view text);
/// The shortest text that reads back as the number; a whole number has no fraction.
std::string number_text(double number);

class json_value {
public:
  using list = std::vector<json_value>;
  using fields = std::map<std::string, json_value>;

  /// Nothing. JSON's null is nothing too.
  json_value() = default;
  json_value(std::nullopt_t) {}
  json_value(const char* text) : json_value(std::string_view(text)) {}
  json_value(const std::string& text) : json_value(std::string_view(text)) {}
  json_value(std::string_view text);
  json_value(double number);
  template <std::integral T>
  json_value(T value)
      : json_value(std::same_as<T, bool> ? of_flag(value != T{})
                                         : of_integer(static_cast<std::int64_t>(value))) {}
  template <class T>
  json_value(const std::optional<T>& value) : json_value(value ? json_value(*value) : json_value()) {}

  /// Fields that hold nothing are left out.
  static json_value object(const fields& entries = {});
  static json_value array(const list& items = {});
  static json_value from(nlohmann::json&& document);
  /// Nothing when the text is not JSON; `error` then says why.
  static json_value parse(std::string_view text, std::string* error = nullptr);

  bool has_value() const { return node_ != nullptr; }
  bool is_number() const;
  bool is_text() const;
  bool is_list() const;
  bool is_object() const;

  /// A number, or a text that holds one.
  std::optional<double> number() const;
  /// The same, cut toward zero. Nothing when it does not fit.
  std::optional<std::int64_t> integer() const;
  std::optional<int> as_int() const;
  /// A size, a position or a time: nothing beyond a thousand million, so that arithmetic on it stays finite.
  std::optional<float> as_float() const;
  int int_or(int otherwise) const { return as_int().value_or(otherwise); }
  /// A text, or a number in its shortest form.
  std::optional<std::string> text() const;
  std::string text_or(std::string otherwise = {}) const { return text().value_or(std::move(otherwise)); }
  /// True or false, and nothing for any other value.
  std::optional<bool> flag() const;

  /// An object's field.
  json_value operator[](std::string_view key) const;
  /// The entries of a list or of an object.
  std::size_t size() const;
  /// A list's entries, or an object's values.
  list items() const;
  fields entries() const;
  /// A copy with that field set, or taken out for nothing. What is no object counts as an empty one.
  json_value with(std::string_view key, const json_value& value) const;

  /// Compact JSON text. Bytes that are not UTF-8 are written as replacement characters.
  std::string dump() const;
  /// For parsers that use the JSON library itself. Null for nothing.
  const nlohmann::json& raw() const;

  friend bool operator==(const json_value& a, const json_value& b);

private:
  static json_value of_flag(bool value);
  static json_value of_integer(std::int64_t value);
  json_value part(const nlohmann::json& inner) const;

  std::shared_ptr<const nlohmann::json> node_;
};

}  // namespace quorvane
