#pragma once

#include <optional>
#include <string_view>

namespace Quillane::Player {

// Evaluates the arithmetic part of XPath 1.0 that the script language hands over: numbers
// (no sign, no exponent), string literals, parentheses, unary minus, "*", "div", "mod", "+",
// "-", the comparisons "<", "<=", ">", ">=", "=", "!=" and the function number(). Values are
// numbers, booleans and strings with XPath's conversions between them; there are no node
// sets, so a location path, another function or operator, or malformed text is a syntax error.
class XPathNumber {
public:
    // The number() of the expression's value, or none for a syntax error. Parses and
    // evaluates in one pass without allocating.
    static std::optional<double> Evaluate(std::string_view expression);

    // Parentheses and function calls nested deeper than this are refused as a syntax error,
    // so hostile input cannot exhaust the stack.
    static constexpr int maxDepth = 256;
};

}  // namespace Quillane::Player
