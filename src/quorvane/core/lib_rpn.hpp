// Evaluates arithmetic and logical expressions over named variables, by way of postfix order.
//
// From the tightest binding to the loosest: "~"; "^"; "*", "/", "=", "&" and "|"; "+" and "-". The functions
// are sqrt, sin, cos and exp. Numbers are whole: a decimal point is not part of one.
#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace quorvane::lib_rpn {

using value = std::variant<bool, double>;
/// A variable that is not here is false.
using variables = std::map<std::string, double, std::less<>>;

class expression_error : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

/// Appends the pieces between the separators to `pieces`. Without a separator, any run of blanks is one.
std::vector<std::string> string_split(std::string_view text, std::string_view separator = {},
                                      std::vector<std::string> pieces = {});
std::vector<std::string> splitExpr(std::string_view expression);
/// These two throw expression_error.
std::vector<std::string> toRPN(std::string_view expression);
value calculateRPN(std::string_view expression, const variables& known);

}  // namespace quorvane::lib_rpn
