// Changes a JSON document into another. Changing its bytes would nearly always end at the syntax check.
#pragma once

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace fuzz {

class json_mutator {
public:
  /// `words` are the keys and texts that the reader knows. There is at least one.
  json_mutator(const std::vector<std::string>& words, unsigned seed) : words_(words), random_(seed) {}

  /// Nothing when the text is no JSON.
  std::optional<std::string> mutate(std::string_view text);

private:
  using json = nlohmann::json;

  void change(json& value, const json& donor);
  void change_structure(json& value, const json& donor);
  void flood(json& value);
  json near(double number);
  json any_value();
  const std::string& any_word() { return words_[below(words_.size())]; }
  std::size_t below(std::size_t limit) { return random_() % limit; }

  const std::vector<std::string>& words_;
  std::mt19937 random_;
};

}  // namespace fuzz
