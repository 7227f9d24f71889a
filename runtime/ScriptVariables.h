#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace Quillane::Player {

// The story's variables: name to value text, names compared exactly. Ordered so a saved
// table always reads the same; looked up by string_view without copying the name.
using VariableTable = std::map<std::string, std::string, std::less<>>;

// The variable table and the small script language of the chapters: statements, conditions and
// expressions. The language is read by splitting the text at operator strings in a fixed order,
// and stories are written against exactly those rules, so the quirks of the splitting are kept.
// Arithmetic goes through an XPath 1.0 number expression after every name has been replaced
// by its integer. Nothing here raises: malformed input gives false, 0 or the empty text.
class ScriptVariables {
public:
    // Runs "name = expression", "name++" or "name--"; true when a variable was written.
    bool Execute(std::string_view statement);
    // Evaluates a condition of "||", "&&", "==", "!=" or arithmetic.
    bool Compare(std::string_view condition) const;
    // Evaluates an expression to a text: concatenation with "..", a quoted literal, arithmetic,
    // a number or a variable's value.
    std::string Eval(std::string_view expression) const;
    // Evaluates arithmetic to a 32-bit integer: truncated, NaN as 0, saturated at the limits.
    int EvalInt(std::string_view expression) const;
    // A variable's text; "1" for an unset true-word ("true", "True", "TRUE"), else empty.
    std::string GetValue(std::string_view name) const;
    // A variable's value read as a decimal 32-bit integer; 1 for a true-word name, else 0.
    int GetInt(std::string_view name) const;

    // Texts compare equal exactly, and the empty text equals "0".
    static bool IsEquals(std::string_view a, std::string_view b);
    // True when the text ends inside a double-quoted literal (\" does not count as a quote).
    static bool IsEscaped(std::string_view text);
    // The substring; empty when length is 0 or start lies beyond the text.
    static std::string_view SafeSubstring(std::string_view text, std::size_t start, std::size_t length);
    // The rest of the text from start; empty when start is 0 or lies beyond the text.
    static std::string_view SafeSubstring(std::string_view text, std::size_t start);

    // The table itself, for saving and restoring.
    VariableTable& Table() { return table; }
    const VariableTable& Table() const { return table; }

private:
    VariableTable table;
    // The XPath text built by every arithmetic evaluation, kept so a warm evaluation does not
    // allocate. Nothing reached from one evaluation starts another.
    mutable std::string arithmetic_;

    std::string_view ValueOf(std::string_view name) const;
    void Assign(std::string_view name, std::string value);
    void AppendEval(std::string_view expression, std::string& out) const;
    void AppendTerm(std::string_view term, std::string& out) const;
    int Arithmetic(std::string_view text, bool joinConditions) const;
};

}  // namespace Quillane::Player
