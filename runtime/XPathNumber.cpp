/*
 * Evaluates a small arithmetic and comparison subset of XPath straight from its text to a double,
 * without building a tree. The parser holds one token of lookahead: Next reads it, and Expression,
 * Binary, Unary and Primary consume it while computing a Value that is a number, a boolean or a
 * string. Operands stay in their own kind until an operator or the final result needs a number,
 * because equality depends on the kinds. An error sticks in the parser and turns the whole result
 * into std::nullopt, which is distinct from a valid result of NaN.
 */
#include "runtime/XPathNumber.h"
#include "host/AsciiText.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace Quillane::Player {
namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

bool IsXPathSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsNameStart(char c) {
    return Host::IsAsciiLetter(c) || c == '_';
}
bool IsNameChar(char c) {
    // A minus or a point continues a name, so "6 div-2" holds the single name "div-2" and gives no
    // result, while "6 div -2" gives -3.
    return IsNameStart(c) || Host::IsAsciiDigit(c) || c == '.' || c == '-';
}

// Length of the XPath Number at the start of text (Digits ('.' Digits?)? | '.' Digits), or 0.
std::size_t NumberLength(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && Host::IsAsciiDigit(text[i])) ++i;
    const bool integerDigits = i > 0;
    if (i < text.size() && text[i] == '.') {
        const std::size_t point = i++;
        while (i < text.size() && Host::IsAsciiDigit(text[i])) ++i;
        // A lone point is no number, but "5." and ".5" are. Scanning stops at a second point, so
        // "1.2.3" yields length 3.
        if (!integerDigits && i == point + 1) return 0;
    }
    return i;
}

// The double nearest to a validated decimal text with an optional leading minus.
double ParseDecimal(std::string_view text) {
    // Short texts, the usual case, are exact: digits below 2^53 divided by an exact power of
    // ten round once, correctly.
    constexpr std::array<double, 23> powersOfTen{1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // The text must not be empty; both callers have checked that with NumberLength, directly or
    // through the tokenizer.
    const bool negative = text.front() == '-';
    std::uint64_t digits = 0;
    std::size_t count = 0;
    std::size_t fraction = 0;
    bool point = false;
    for (std::size_t i = negative ? 1 : 0; i < text.size(); ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        // The sum cannot overflow, since the loop ends at the sixteenth digit. For "-12.50" it
        // reaches 1250 with two fraction digits, which gives 12.5 and then -12.5. Leading zeros
        // count as digits too, and merely send a long text down the slower path.
        digits = digits * 10 + static_cast<std::uint64_t>(text[i] - '0');
        ++count;
        if (point) ++fraction;
        if (count > 15) break;
    }
    if (count <= 15) {
        const double value = static_cast<double>(digits) / powersOfTen[fraction];
        return negative ? -value : value;
    }
    double value = 0;
    // from_chars reads the leading minus itself and ignores the locale, so a value it parses is
    // returned below without negating it again.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large gives an infinity, too small a zero, as the IEEE nearest value would.
        bool large = false;
        // Without an exponent in the text, only a nonzero digit before the point can make the
        // value too large; otherwise the digits lie too far behind the point. The sign is applied
        // here because from_chars leaves the value untouched when it is out of range.
        for (char c : text) {
            if (c == '.') break;
            if (c >= '1' && c <= '9') large = true;
        }
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
        return negative ? -value : value;
    }
    return value;
}

// XPath's number() of a string: optional white space, an optional minus, a Number, optional
// white space; anything else is NaN.
double StringToNumber(std::string_view text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsXPathSpace(text[begin])) ++begin;
    while (end > begin && IsXPathSpace(text[end - 1])) --end;
    std::size_t digits = begin;
    if (digits < end && text[digits] == '-') ++digits;
    const std::size_t length = NumberLength(text.substr(digits, end - digits));
    // The number must reach exactly to the trimmed end. "  -4.5 " passes with a length of 3 after
    // the minus, while "1e3" stops after one digit and "- 4" finds no digit behind the minus, so
    // both give NaN.
    if (length == 0 || digits + length != end) return notANumber;
    return ParseDecimal(text.substr(begin, end - begin));
}

// An operand tagged with its kind; only the field that matches the kind carries meaning. A string
// is a view into the expression, so it must not outlive that text.
struct Value {
    enum class Kind : std::uint8_t { Number, Boolean, String };
    Kind kind = Kind::Number;
    bool boolean = false;
    double number = 0;
    std::string_view text;

    static Value Of(double n) { return Value{Kind::Number, false, n, {}}; }
    // A string literal passed to Of would pick this overload, since a pointer converts to bool
    // before it converts to a string_view. Pass a string_view for text.
    static Value Of(bool b) { return Value{Kind::Boolean, b, 0, {}}; }
    static Value Of(std::string_view s) { return Value{Kind::String, false, 0, s}; }

    double ToNumber() const {
        switch (kind) {
            case Kind::Number: return number;
            case Kind::Boolean: return boolean ? 1.0 : 0.0;
            case Kind::String: return StringToNumber(text);
        }
        return notANumber;
    }
    bool ToBoolean() const {
        switch (kind) {
            case Kind::Number: return number != 0 && !std::isnan(number);
            case Kind::Boolean: return boolean;
            // Any text that is not empty counts as true, even "0" or "false".
            case Kind::String: return !text.empty();
        }
        return false;
    }
};

enum class Token : std::uint8_t {
    End,
    Error,
    Number,
    String,
    Name,
    Open,
    Close,
    Plus,
    Minus,
    Star,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
};

// Recursive descent over the expression, evaluating as it parses; the first error wins.
class Parser {
public:
    // Loading the first token here lets the parsing methods rely on a current token from the
    // start.
    explicit Parser(std::string_view source) : source_(source) { Next(); }

    std::optional<double> Run() {
        const Value result = Expression();
        // Leftover input is an error as well: "1 2" parses the 1 and then stands on a Number
        // instead of the End. A boolean result leaves as 1 or 0, so "1 < 2" gives 1.
        if (failed_ || token_ != Token::End) return std::nullopt;
        return result.ToNumber();
    }

private:
    std::string_view source_;
    std::size_t position_ = 0;
    Token token_ = Token::End;
    std::string_view lexeme_;  // the text of a Number or Name token, the contents of a String
    int depth_ = 0;
    bool failed_ = false;

    void Next() {
        while (position_ < source_.size() && IsXPathSpace(source_[position_])) ++position_;
        if (position_ >= source_.size()) {
            token_ = Token::End;
            return;
        }
        const std::size_t start = position_;
        const char c = source_[position_];
        const auto single = [&](Token t) {
            ++position_;
            token_ = t;
        };
        const auto pair = [&](char second, Token both, Token alone) {
            ++position_;
            if (position_ < source_.size() && source_[position_] == second) {
                ++position_;
                token_ = both;
            } else {
                token_ = alone;
            }
        };
        // Numbers are tried before the symbols so that ".5" is recognized. A minus is never part
        // of the token: "1-2" becomes a number, a minus and a number.
        if (const std::size_t length = NumberLength(source_.substr(position_)); length > 0) {
            position_ += length;
            token_ = Token::Number;
            lexeme_ = source_.substr(start, length);
            return;
        }
        switch (c) {
            case '(': single(Token::Open); return;
            case ')': single(Token::Close); return;
            case '+': single(Token::Plus); return;
            case '-': single(Token::Minus); return;
            case '*': single(Token::Star); return;
            case '=': single(Token::Equal); return;
            case '!': pair('=', Token::NotEqual, Token::Error); return;
            case '<': pair('=', Token::LessEqual, Token::Less); return;
            case '>': pair('=', Token::GreaterEqual, Token::Greater); return;
            case '"':
            case '\'': {
                // The string ends at the next quote of the same sort, so the other sort may stand
                // inside it. There are no escapes.
                const std::size_t close = source_.find(c, start + 1);
                if (close == std::string_view::npos) {
                    token_ = Token::Error;
                    position_ = source_.size();
                    return;
                }
                lexeme_ = source_.substr(start + 1, close - start - 1);
                position_ = close + 1;
                token_ = Token::String;
                return;
            }
            default: break;
        }
        if (IsNameStart(c)) {
            while (position_ < source_.size() && IsNameChar(source_[position_])) ++position_;
            lexeme_ = source_.substr(start, position_ - start);
            token_ = Token::Name;
            return;
        }
        // The position stays on the offending character. Nothing loops over Error tokens:
        // Precedence gives 0 for them and Primary fails.
        token_ = Token::Error;
    }

    // Makes the failure final and lets the calls unwind without reading further: with an Error
    // token, Accept refuses and Binary finds no operator. The NaN is only a filler, as Run
    // discards it once failed_ is set.
    Value Fail() {
        failed_ = true;
        token_ = Token::Error;
        return Value::Of(notANumber);
    }

    bool Accept(Token t) {
        if (token_ != t) return false;
        Next();
        return true;
    }

    Value Expression() {
        // Bounds the recursion, and with it the stack, because each parenthesis or number( nests
        // one more Expression. The failing path leaves depth_ raised, which does not matter since
        // the parse is already lost.
        if (++depth_ > XPathNumber::maxDepth) return Fail();
        const Value value = Binary(1);
        --depth_;
        return value;
    }

    // Binding of the binary operator at the current token, loosest first; 0 for none.
    int Precedence() const {
        switch (token_) {
            case Token::Equal:
            case Token::NotEqual: return 1;
            case Token::Less:
            case Token::LessEqual:
            case Token::Greater:
            case Token::GreaterEqual: return 2;
            case Token::Plus:
            case Token::Minus: return 3;
            case Token::Star: return 4;
            // These names act as operators only where Binary asks for one, after an operand. At
            // the start of an operand they reach Primary, which rejects them.
            case Token::Name: return lexeme_ == "div" || lexeme_ == "mod" ? 4 : 0;
            default: return 0;
        }
    }

    // With a boolean on either side the operands compare as booleans, else with a number on
    // either side as numbers (NaN equals nothing), else as strings; "!=" is the negation.
    static bool Equal(const Value& a, const Value& b) {
        if (a.kind == Value::Kind::Boolean || b.kind == Value::Kind::Boolean)
            return a.ToBoolean() == b.ToBoolean();
        if (a.kind == Value::Kind::Number || b.kind == Value::Kind::Number)
            return a.ToNumber() == b.ToNumber();
        return a.text == b.text;
    }

    static Value Apply(Token op, bool divide, const Value& left, const Value& right) {
        // Equality is settled before the conversion to numbers, as two strings compare by their
        // text: '1.0' = '1' is false, but '1.0' = 1 is true.
        switch (op) {
            case Token::Equal: return Value::Of(Equal(left, right));
            case Token::NotEqual: return Value::Of(!Equal(left, right));
            default: break;
        }
        // The remaining operators work on numbers even for two strings, so '10' > '9' holds. A NaN
        // on either side makes every ordering comparison false.
        const double a = left.ToNumber();
        const double b = right.ToNumber();
        switch (op) {
            case Token::Less: return Value::Of(a < b);
            case Token::LessEqual: return Value::Of(a <= b);
            case Token::Greater: return Value::Of(a > b);
            case Token::GreaterEqual: return Value::Of(a >= b);
            case Token::Plus: return Value::Of(a + b);
            case Token::Minus: return Value::Of(a - b);
            case Token::Star: return Value::Of(a * b);
            // Only div and mod arrive here. Dividing by zero gives an infinity or NaN, and the
            // remainder takes the sign of the left operand: -5 mod 2 is -1.
            default: return Value::Of(divide ? a / b : std::fmod(a, b));
        }
    }

    // Operators of one level associate to the left: the right operand takes only tighter ones.
    Value Binary(int lowest) {
        Value left = Unary();
        // In "10 - 4 - 3" the right side of the first minus is read at level 4, so it stops at the
        // second minus. That leaves 6, and the next round gives 3.
        for (int level = Precedence(); !failed_ && level >= lowest; level = Precedence()) {
            const Token op = token_;
            // Must be read before Next, which may replace the lexeme.
            const bool divide = op == Token::Name && lexeme_ == "div";
            Next();
            const Value right = Binary(level + 1);
            left = Apply(op, divide, left, right);
        }
        return left;
    }

    // Minus signs are counted rather than recursed into, so a long run of them is harmless.
    Value Unary() {
        bool negate = false;
        // Remembered apart from the sign, since even a double minus turns its operand into a
        // number: --'5' is the number 5, not the string.
        bool any = false;
        while (token_ == Token::Minus) {
            negate = !negate;
            any = true;
            Next();
        }
        const Value operand = Primary();
        if (!any) return operand;
        const double n = operand.ToNumber();
        return Value::Of(negate ? -n : n);
    }

    Value Primary() {
        switch (token_) {
            case Token::Number: {
                // Parsed before Next moves lexeme_ on to the following token.
                const Value value = Value::Of(ParseDecimal(lexeme_));
                Next();
                return value;
            }
            case Token::String: {
                const Value value = Value::Of(lexeme_);
                Next();
                return value;
            }
            case Token::Open: {
                Next();
                // The inner value keeps its kind, so a string in parentheses still compares as a
                // string.
                const Value value = Expression();
                if (!Accept(Token::Close)) return Fail();
                return value;
            }
            case Token::Name: {
                // number is the only name accepted as an operand; paths and other functions fail
                // the whole expression.
                if (lexeme_ != "number") return Fail();
                Next();
                if (!Accept(Token::Open)) return Fail();
                // Without an argument number() reads the context node, whose text in an empty
                // document is empty.
                if (Accept(Token::Close)) return Value::Of(notANumber);
                const Value argument = Expression();
                if (!Accept(Token::Close)) return Fail();
                // Converting here fixes the kind: number('1.0') = '1' compares as numbers and is
                // true.
                return Value::Of(argument.ToNumber());
            }
            default: return Fail();
        }
    }
};

}  // namespace

// The parser lives for this one call and the result is a plain double, so no view into the
// expression remains afterwards.
std::optional<double> XPathNumber::Evaluate(std::string_view expression) {
    return Parser(expression).Run();
}

}  // namespace Quillane::Player
