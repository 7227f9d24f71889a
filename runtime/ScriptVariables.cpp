/*
 * Runs script statements and evaluates conditions and expressions against a table of variable
 * texts. Execute stores the text that Eval yields, or steps an integer up or down. Eval cuts its
 * input at ".." and appends each term to one output string, while Compare cuts at "||", then "&&",
 * then "==" or "!=", and falls back to arithmetic. Arithmetic from both paths meets in Arithmetic,
 * which writes an XPath expression into the member buffer arithmetic_. Because const methods write
 * that buffer too, calls on one object must not overlap.
 */
#include "runtime/ScriptVariables.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "host/AsciiText.h"
#include "runtime/ScriptText.h"
#include "runtime/XPathNumber.h"

namespace Quillane::Player {
namespace {

constexpr auto npos = std::string_view::npos;

bool IsTrueWord(std::string_view name) {
    return name == "true" || name == "True" || name == "TRUE";
}

bool IsNameStart(char c) {
    return Host::IsAsciiLetter(c) || c == '_';
}
bool IsNameChar(char c) {
    return IsNameStart(c) || Host::IsAsciiDigit(c);
}

// A decimal 32-bit integer with optional surrounding white space and one leading sign.
std::optional<int> ParseInt32(std::string_view text) {
    const auto isSpace = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    std::size_t i = 0;
    std::size_t end = text.size();
    while (i < end && isSpace(text[i])) ++i;
    while (end > i && isSpace(text[end - 1])) --end;
    bool negative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    // A sign with no digits after it, or blank text, is not a number.
    if (i == end) return std::nullopt;
    std::int64_t magnitude = 0;
    for (; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        magnitude = magnitude * 10 + (text[i] - '0');
        // The limit is 2^31 rather than 2^31 - 1 so that -2147483648 gets through; the positive
        // 2147483648 is refused below. Leaving here also keeps the 64-bit magnitude from
        // overflowing on long input.
        if (magnitude > std::int64_t{1} << 31) return std::nullopt;
    }
    const std::int64_t value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

int TruncateToInt32(std::optional<double> result) {
    if (!result || std::isnan(*result)) return 0;
    if (*result >= 2147483648.0) return std::numeric_limits<int>::max();
    // The bound is one below the minimum because the cast truncates toward zero: -2147483648.5
    // still becomes -2147483648.
    if (*result <= -2147483649.0) return std::numeric_limits<int>::min();
    return static_cast<int>(*result);
}

void AppendDecimal(int value, std::string& out) {
    // The longest value, -2147483648, takes 11 characters, so to_chars can not run out of room.
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// One character of the arithmetic text in XPath form: the operators spaced, "/" and "%" as
// "div" and "mod".
void AppendMath(char c, std::string& out) {
    // XPath's "div" and "mod" are words, so the spaces keep them apart from their operands: 7/2
    // becomes "7 div 2".
    switch (c) {
        case '+': out.append(" + "); return;
        case '-': out.append(" - "); return;
        case '*': out.append(" * "); return;
        case '/': out.append(" div "); return;
        case '%': out.append(" mod "); return;
        default: out += c; return;
    }
}

// Position of the first ".." that stands outside a string literal, or npos.
std::size_t FindConcatenation(std::string_view text) {
    bool inLiteral = false;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '"' && (i == 0 || text[i - 1] != '\\')) {
            inLiteral = !inLiteral;
        } else if (text[i] == '.' && text[i + 1] == '.') {
            if (!inLiteral) return i;
            // Steps over the second dot as well. In "a..b"..c, quotes included, the dots at 2 and
            // 3 are passed and 6 is returned.
            ++i;
        }
    }
    return npos;
}

// The first occurrence of needle at or after a position that only moves forward, found again
// only once the position has passed it, so a long chain of operators is scanned once.
class NextOccurrence {
public:
    NextOccurrence(std::string_view text, std::string_view needle) : text_(text), needle_(needle) {}
    std::size_t At(std::size_t offset) {
        if (found_ == npos || found_ < offset) found_ = text_.find(needle_, offset);
        // A failed search is stored as the text's size, which no valid offset exceeds, so the text
        // is not searched again. npos means that no search has run yet.
        if (found_ == npos) found_ = text_.size();
        return found_ < text_.size() ? found_ : npos;
    }

private:
    std::string_view text_;
    std::string_view needle_;
    std::size_t found_ = npos;
};

}  // namespace

std::string_view ScriptVariables::SafeSubstring(std::string_view text, std::size_t start,
                                                std::size_t length) {
    // substr throws when start lies past the end, so that case is answered first. A length that is
    // too long is cut by substr itself.
    if (length == 0 || start > text.size()) return {};
    return text.substr(start, length);
}

std::string_view ScriptVariables::SafeSubstring(std::string_view text, std::size_t start) {
    if (start == 0 || start > text.size()) return {};
    return text.substr(start);
}

bool ScriptVariables::IsEquals(std::string_view a, std::string_view b) {
    // An unset variable evaluates to the empty text, so "x == 0" holds before x is ever written.
    // Other spellings of zero, such as "00", do not match the empty text.
    return a == b || (a.empty() && b == "0") || (a == "0" && b.empty());
}

bool ScriptVariables::IsEscaped(std::string_view text) {
    bool odd = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '"' && (i == 0 || text[i - 1] != '\\')) odd = !odd;
    }
    return odd;
}

std::string_view ScriptVariables::ValueOf(std::string_view name) const {
    if (!name.empty()) {
        // The table comes first, so a story that assigns to "true" overrides the built-in "1". The
        // view returned points into the table and is good only until that entry changes.
        if (const auto found = table.find(name); found != table.end()) return found->second;
    }
    return IsTrueWord(name) ? std::string_view("1") : std::string_view();
}

std::string ScriptVariables::GetValue(std::string_view name) const {
    return std::string(ValueOf(name));
}

int ScriptVariables::GetInt(std::string_view name) const {
    if (const auto value = ParseInt32(ValueOf(name))) return *value;
    // Reached when the text is no integer. An unset true-word has already given 1 above, so the 1
    // here serves a true-word whose stored text does not parse.
    return IsTrueWord(name) ? 1 : 0;
}

void ScriptVariables::Assign(std::string_view name, std::string value) {
    if (const auto found = table.find(name); found != table.end()) {
        found->second = std::move(value);
    } else {
        table.emplace(name, std::move(value));
    }
}

bool ScriptVariables::Execute(std::string_view statement) {
    if (statement.empty()) return false;
    // Any "=" after the first character makes an assignment, "==" included.
    if (const std::size_t a = statement.find('='); a != npos && a >= 1) {
        const std::string_view name = TrimWhiteSpace(SafeSubstring(statement, 0, a));
        if (name.empty()) return false;
        // Eval finishes its own string before Assign touches the table, so x = x .. "a" reads the
        // old x.
        Assign(name, Eval(SafeSubstring(statement, a + 1)));
        return true;
    }
    const std::string_view trimmed = TrimWhiteSpace(statement);
    const bool increment = trimmed.ends_with("++");
    if (!increment && !trimmed.ends_with("--")) return false;
    const std::string_view name = TrimEndWhiteSpace(SafeSubstring(trimmed, 0, trimmed.size() - 2));
    if (name.empty()) return false;
    // Unsigned arithmetic wraps at the limits where signed arithmetic would be undefined.
    const auto current = static_cast<std::uint32_t>(GetInt(name));
    // A variable that is unset or holds no integer counts from 0, so "n++" on a new name stores
    // "1".
    const auto next = static_cast<std::int32_t>(increment ? current + 1u : current - 1u);
    std::string text;
    AppendDecimal(next, text);
    Assign(name, std::move(text));
    return true;
}

std::string ScriptVariables::Eval(std::string_view expression) const {
    std::string out;
    AppendEval(expression, out);
    return out;
}

void ScriptVariables::AppendEval(std::string_view expression, std::string& out) const {
    std::string_view text = TrimWhiteSpace(expression);
    // The text before the first ".." outside a literal holds no other such "..", so each piece
    // is a single term and the chain is walked without recursion.
    for (std::size_t split = FindConcatenation(text); split != npos; split = FindConcatenation(text)) {
        AppendTerm(TrimWhiteSpace(SafeSubstring(text, 0, split)), out);
        text = TrimWhiteSpace(SafeSubstring(text, split + 2));
    }
    AppendTerm(text, out);
}

void ScriptVariables::AppendTerm(std::string_view term, std::string& out) const {
    if (!term.empty() && term.front() == '"' && term.back() == '"') {
        // A lone quote is both front and back of the term; the length 0 turns it into an empty
        // literal.
        const std::string_view inner = SafeSubstring(term, 1, term.size() >= 2 ? term.size() - 2 : 0);
        for (std::size_t i = 0; i < inner.size(); ++i) {
            // Only a backslash directly before a quote is dropped; other backslashes stay in the
            // text.
            if (inner[i] == '\\' && i + 1 < inner.size() && inner[i + 1] == '"') ++i;
            out += inner[i];
        }
        return;
    }
    // Tested before the digits, so "-5" is computed rather than looked up as a name. The result is
    // an integer: "7/2" gives "3".
    if (term.find_first_of("*+-/%|&()") != npos) {
        AppendDecimal(EvalInt(term), out);
        return;
    }
    // An empty term, as after a trailing "..", also passes this test and adds nothing.
    if (IsAllDigits(term)) {
        out += term;  // kept as written: 007 stays 007
        return;
    }
    out += ValueOf(term);
}

int ScriptVariables::EvalInt(std::string_view expression) const {
    return Arithmetic(expression, false);
}

int ScriptVariables::Arithmetic(std::string_view text, bool joinConditions) const {
    std::string& xpath = arithmetic_;
    xpath.assign("number(");
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (IsNameStart(c)) {
            std::size_t end = i + 1;
            while (end < text.size() && IsNameChar(text[end])) ++end;
            char digits[16];
            const auto last =
                std::to_chars(digits, digits + sizeof digits, GetInt(text.substr(i, end - i))).ptr;
            // The digits go through AppendMath so that a minus sign is spaced like an operator:
            // with x at -3, "5-x" becomes "5 -  - 3", which XPath reads as 8.
            for (const char* d = digits; d != last; ++d) AppendMath(*d, xpath);
            i = end;
            continue;
        }
        // A condition read as arithmetic: "||" is a sum, "&&" a product, "==" XPath's "=".
        if (joinConditions && i + 1 < text.size() && text[i + 1] == c && (c == '|' || c == '&' || c == '=')) {
            // With a at 1 and b at 0, "(a||b)&&a" becomes "number((1 + 0) * 1)", which is 1 and so
            // true for Compare.
            AppendMath(c == '|' ? '+' : c == '&' ? '*' : '=', xpath);
            i += 2;
            continue;
        }
        AppendMath(c, xpath);
        ++i;
    }
    xpath += ')';
    const int result = TruncateToInt32(XPathNumber::Evaluate(xpath));
    if (xpath.capacity() > 4096) std::string().swap(xpath);  // keep no large buffer after odd input
    return result;
}

bool ScriptVariables::Compare(std::string_view condition) const {
    // The remaining text is always a suffix of the condition, starting at offset.
    const std::size_t lastOpen = condition.rfind('(');
    const std::size_t lastQuote = condition.rfind('"');
    NextOccurrence orAt(condition, "||");
    NextOccurrence andAt(condition, "&&");
    std::size_t offset = 0;
    for (;;) {
        const std::string_view rest = condition.substr(offset);
        if (rest.empty()) return false;
        // Since the rest is a suffix, comparing the last position with offset tells whether the
        // character still occurs in it, with no new scan.
        const bool hasOpen = lastOpen != npos && lastOpen >= offset;
        const bool hasQuote = lastQuote != npos && lastQuote >= offset;
        // An open parenthesis sends the whole rest to arithmetic, because cutting at "||" or "&&"
        // could split a group in two. A quote in the rest prevents this, as literals have no
        // meaning in arithmetic.
        if (hasOpen && !hasQuote) break;
        // Cutting at "||" before "&&" makes it bind more loosely: "a&&b||c" tests "a&&b" first,
        // then c. Only the left part recurses; the loop takes the rest, so a long chain does not
        // deepen the stack.
        if (const std::size_t a = orAt.At(offset); a != npos && a > offset) {
            if (Compare(SafeSubstring(rest, 0, a - offset))) return true;
            offset = a + 2;
            continue;
        }
        if (const std::size_t a = andAt.At(offset); a != npos && a > offset) {
            if (!Compare(SafeSubstring(rest, 0, a - offset))) return false;
            offset = a + 2;
            continue;
        }
        const std::size_t e = rest.find("==");
        const std::size_t n = rest.find("!=");
        const bool equals = e != npos && e >= 1;
        if (equals || (n != npos && n >= 1)) {
            // The operator that comes first wins: "a!=b==c" compares a with the value of "b==c".
            const bool useEquals = equals && (n == npos || e < n);
            const std::size_t at = useEquals ? e : n;
            std::string left;
            std::string right;
            AppendEval(SafeSubstring(rest, 0, at), left);
            AppendEval(SafeSubstring(rest, at + 2), right);
            // The comparison is between texts, so a variable holding "7" does not equal 07, which
            // Eval keeps as written.
            return IsEquals(left, right) == useEquals;
        }
        break;
    }
    // Any positive result counts as true. A bare name is read as an integer here, so a variable
    // holding "yes" gives 0 and the condition is false.
    return Arithmetic(condition.substr(offset), true) > 0;
}

}  // namespace Quillane::Player
