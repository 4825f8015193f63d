#include "quorvane/core/lib_rpn.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include "quorvane/core/json_value.hpp"
#include "quorvane/core/table_utils.hpp"
#include "quorvane/core/text_utils.hpp"

namespace quorvane::lib_rpn {
namespace {

using tokens = std::vector<std::string>;

double number(value operand) {
  if (const auto* held = std::get_if<double>(&operand)) return *held;
  throw expression_error("Attempt to perform arithmetic on a truth value!");
}

bool truth(value operand) {
  return std::visit([](auto held) { return held != 0; }, operand);
}

struct operation {
  std::string_view token;
  /// 0 for a function.
  int precedence;
  std::size_t operand_count;
  value (*apply)(const value* operands);
  bool binds_right = false;

  bool is_function() const { return precedence == 0; }
};

constexpr std::array operations{
    operation{"~", 5, 1, [](const value* v) -> value { return !truth(v[0]); }},
    operation{"^", 4, 2, [](const value* v) -> value { return std::pow(number(v[0]), number(v[1])); }, true},
    operation{"=", 3, 2, [](const value* v) -> value { return v[0] == v[1]; }},
    operation{"&", 3, 2, [](const value* v) -> value { return truth(v[0]) && truth(v[1]); }},
    operation{"|", 3, 2, [](const value* v) -> value { return truth(v[0]) || truth(v[1]); }},
    operation{"*", 3, 2, [](const value* v) -> value { return number(v[0]) * number(v[1]); }},
    operation{"/", 3, 2, [](const value* v) -> value { return number(v[0]) / number(v[1]); }},
    operation{"+", 1, 2, [](const value* v) -> value { return number(v[0]) + number(v[1]); }},
    operation{"-", 1, 2, [](const value* v) -> value { return number(v[0]) - number(v[1]); }},
    operation{"sqrt", 0, 1, [](const value* v) -> value { return std::sqrt(number(v[0])); }},
    operation{"sin", 0, 1, [](const value* v) -> value { return std::sin(number(v[0])); }},
    operation{"cos", 0, 1, [](const value* v) -> value { return std::cos(number(v[0])); }},
    operation{"exp", 0, 1, [](const value* v) -> value { return std::exp(number(v[0])); }},
};

const operation* find_operation(std::string_view token) {
  const auto* found = std::ranges::find(operations, token, &operation::token);
  return found == operations.end() ? nullptr : found;
}

enum class character_kind { blank, word, single, symbol };

character_kind kind_of(char c) {
  const auto byte = static_cast<unsigned char>(c);
  if (std::isspace(byte)) return character_kind::blank;
  if (std::isalnum(byte)) return character_kind::word;
  return std::string_view("+-*/^()").find(c) == std::string_view::npos ? character_kind::symbol
                                                                       : character_kind::single;
}

/// The shunting yard.
class converter {
public:
  void take(const std::string& token, std::string_view next) {
    if (const operation* found = find_operation(token)) {
      take_operation(*found, next);
    } else if (token == "(") {
      stack_.push_back(token);
    } else if (token == ",") {
      unwind_to_parenthesis("Expected ( before argument separator!");
    } else if (token == ")") {
      unwind_to_parenthesis("Mismatched parentheses!");
      stack_.pop_back();
      if (top() && top()->is_function()) pop_to_output();
    } else {
      output_.push_back(token);
    }
  }

  tokens finish() {
    while (!stack_.empty()) {
      if (stack_.back() == "(") throw expression_error("Mismatched parentheses!");
      pop_to_output();
    }
    return std::move(output_);
  }

private:
  void take_operation(const operation& next_up, std::string_view next) {
    if (next_up.is_function()) {
      if (next != "(") throw expression_error("Attempt to use function as variable!");
    } else {
      const int goes_first_from = next_up.precedence + (next_up.binds_right ? 1 : 0);
      while (top() && top()->precedence >= goes_first_from) pop_to_output();
    }
    stack_.emplace_back(next_up.token);
  }

  void unwind_to_parenthesis(const char* otherwise) {
    while (!stack_.empty() && stack_.back() != "(") pop_to_output();
    if (stack_.empty()) throw expression_error(otherwise);
  }

  const operation* top() const { return stack_.empty() ? nullptr : find_operation(stack_.back()); }

  void pop_to_output() {
    output_.push_back(std::move(stack_.back()));
    stack_.pop_back();
  }

  tokens output_;
  tokens stack_;
};

value operand(const std::string& token, const variables& known) {
  if (const auto found = known.find(token); found != known.end()) return found->second;
  if (const auto literal = parse_number(token)) return *literal;
  return false;
}

}  // namespace

std::vector<std::string> string_split(std::string_view text, std::string_view separator,
                                      std::vector<std::string> pieces) {
  tokens found = split(separator.empty() ? " " : separator, text);
  if (separator.empty()) std::erase(found, "");
  table_add(pieces, found);
  return pieces;
}

std::vector<std::string> splitExpr(std::string_view expression) {
  std::string spaced;
  auto previous = character_kind::blank;
  for (const char c : expression) {
    const auto kind = kind_of(c);
    if (kind != previous || kind == character_kind::single) spaced += ' ';
    if (kind != character_kind::blank) spaced += c;
    previous = kind;
  }
  tokens found = string_split(spaced);
  if (found.empty()) found.emplace_back();
  return found;
}

std::vector<std::string> toRPN(std::string_view expression) {
  const tokens infix = splitExpr(expression);
  converter yard;
  for (std::size_t i = 0; i < infix.size(); ++i) {
    yard.take(infix[i], i + 1 < infix.size() ? infix[i + 1] : "");
  }
  return yard.finish();
}

value calculateRPN(std::string_view expression, const variables& known) {
  std::vector<value> stack;
  for (const auto& token : toRPN(expression)) {
    const operation* found = find_operation(token);
    if (!found) {
      stack.push_back(operand(token, known));
      continue;
    }
    if (stack.size() < found->operand_count) throw expression_error("Too few operands for " + token + "!");
    const std::size_t first = stack.size() - found->operand_count;
    stack[first] = found->apply(&stack[first]);
    stack.resize(first + 1);
  }
  if (stack.empty()) throw expression_error("Invalid expression!");
  return stack.back();
}

}  // namespace quorvane::lib_rpn
