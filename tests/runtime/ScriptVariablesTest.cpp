/*
 * Pins down the small script language of ScriptVariables: statements that change a table of named
 * texts, and expressions and conditions that read it. The language cases are rows; Check loads the
 * starting variables, Run makes the one call a row asks for, and both the result and the table
 * afterwards are compared. The later tests call ScriptVariables directly, with very long or
 * malformed input and for the static helpers that split and compare text.
 */
#include "runtime/ScriptVariables.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

namespace Quillane::Player {
namespace {

// Selects the method a row calls. Only Execute rows expect a changed table; for the others Check
// verifies that reading leaves the variables as they were.
enum class Op { Execute, Eval, EvalInt, Compare, GetInt, GetValue };

struct Case {
    const char* what;
    VariableTable before;
    Op op;
    std::string input;
    std::string result;                                 // bools as "true"/"false", integers in decimal
    // Holds the whole table and not just the change: the row for "x = y * 2 + 1" lists y as well
    // as x. The initialiser lets a row leave this field out.
    std::optional<VariableTable> after = std::nullopt;  // none: the table is unchanged
};

// Turns the bool, integer and string results into text, so that all rows can share one Case type.
std::string Run(ScriptVariables& variables, Op op, const std::string& input) {
    const auto flag = [](bool b) { return std::string(b ? "true" : "false"); };
    switch (op) {
        case Op::Execute: return flag(variables.Execute(input));
        case Op::Eval: return variables.Eval(input);
        case Op::EvalInt: return std::to_string(variables.EvalInt(input));
        case Op::Compare: return flag(variables.Compare(input));
        case Op::GetInt: return std::to_string(variables.GetInt(input));
        case Op::GetValue: return variables.GetValue(input);
    }
    // Reached only with a value outside the enum. The switch has no default, so a compiler can
    // warn when a new Op lacks its case.
    return {};
}

// Each row gets its own ScriptVariables, so rows do not affect each other and may stand in any
// order.
void Check(const Case& c) {
    ScriptVariables variables;
    variables.Table() = c.before;
    EXPECT_EQ(Run(variables, c.op, c.input), c.result) << c.what << ": " << c.input;
    // Without an after table the starting one is expected, so a refused statement such as "= 5"
    // must also leave the variables alone.
    EXPECT_EQ(variables.Table(), c.after.value_or(c.before)) << c.what << ": " << c.input;
}

// Counting and arithmetic differ at the limits: x++ on 2147483647 wraps to -2147483648, while
// 2147483647 + 1 in an expression stays at 2147483647. The name in an assignment is what stands
// before the =, trimmed, so "x += 1" sets a variable called "x +" to 1 and leaves x at 2.
TEST(ScriptVariablesTest, LanguageTable) {
    // In arithmetic the value of a name is put in its place as text: 2x with x at 5 reads as 25,
    // and with x at -5 as 2-5, which is -3. Inside parentheses || acts as a sum and && as a
    // product: for -1 and -2 the sum is -3, which counts as false, and the product is 2, which
    // counts as true.
    const Case cases[] = {
        // Statements.
        {"assign a number", {}, Op::Execute, "x = 3", "true", VariableTable{{"x", "3"}}},
        {"increment", {{"x", "3"}}, Op::Execute, "x++", "true", VariableTable{{"x", "4"}}},
        {"decrement with a space", {{"x", "4"}}, Op::Execute, "x --", "true", VariableTable{{"x", "3"}}},
        {"increment unset", {}, Op::Execute, "  n++  ", "true", VariableTable{{"n", "1"}}},
        {"increment a non-number", {{"x", "2.5"}}, Op::Execute, "x++", "true", VariableTable{{"x", "1"}}},
        {"increment wraps at the top",
         {{"x", "2147483647"}},
         Op::Execute,
         "x++",
         "true",
         VariableTable{{"x", "-2147483648"}}},
        {"decrement wraps at the bottom",
         {{"x", "-2147483648"}},
         Op::Execute,
         "x--",
         "true",
         VariableTable{{"x", "2147483647"}}},
        {"assign true", {}, Op::Execute, "x = true", "true", VariableTable{{"x", "1"}}},
        {"assign false", {}, Op::Execute, "x = false", "true", VariableTable{{"x", ""}}},
        {"false names a variable",
         {{"false", "no"}},
         Op::Execute,
         "x = false",
         "true",
         VariableTable{{"false", "no"}, {"x", "no"}}},
        {"join literals", {}, Op::Execute, R"(s = "a" .. " b")", "true", VariableTable{{"s", "a b"}}},
        {".. inside a literal", {}, Op::Execute, R"(s = "a..b")", "true", VariableTable{{"s", "a..b"}}},
        {"escaped quotes",
         {},
         Op::Execute,
         R"(s = "say \"hi..\"" .. x)",
         "true",
         VariableTable{{"s", R"(say "hi..")"}}},
        {"comparison as a statement", {{"x", "5"}}, Op::Execute, "x == 5", "true", VariableTable{{"x", ""}}},
        {"+= names 'x +'",
         {{"x", "2"}},
         Op::Execute,
         "x += 1",
         "true",
         VariableTable{{"x", "2"}, {"x +", "1"}}},
        {"assign arithmetic",
         {{"y", "4"}},
         Op::Execute,
         "x = y * 2 + 1",
         "true",
         VariableTable{{"x", "9"}, {"y", "4"}}},
        {"leading =", {}, Op::Execute, "= 5", "false"},
        {"blank name", {}, Op::Execute, "  = 5", "false"},
        {"no operator", {}, Op::Execute, "x", "false"},
        {"++ alone", {}, Op::Execute, " ++ ", "false"},
        {"empty statement", {}, Op::Execute, "", "false"},
        // Expressions.
        {"2.5 is a name", {}, Op::Eval, "2.5", ""},
        {"fraction in arithmetic", {}, Op::Eval, "1 + 1.5", "2"},
        {"digits kept as written", {}, Op::Eval, " 007 ", "007"},
        {"Unicode digits kept", {}, Op::Eval, "\xEF\xBC\x91\xEF\xBC\x92", "\xEF\xBC\x91\xEF\xBC\x92"},
        {"ideographic spaces trimmed", {{"x", "v"}}, Op::Eval, "\xE3\x80\x80x\xE3\x80\x80", "v"},
        {"lone quote", {}, Op::Eval, "\"", ""},
        {"join a variable", {{"x", "b"}}, Op::Eval, R"("a" .. x .. "c")", "abc"},
        {"quoted digits in arithmetic", {}, Op::Eval, R"("5" + 1)", "6"},
        {"unset true-word", {}, Op::Eval, "TRUE", "1"},
        // Arithmetic.
        {"remainder", {}, Op::EvalInt, "7 % 3", "1"},
        {"remainder takes the dividend's sign", {}, Op::EvalInt, "-7 % 2", "-1"},
        {"division truncates", {}, Op::EvalInt, "-7 / 2", "-3"},
        {"division by zero", {}, Op::EvalInt, "1 / 0", "2147483647"},
        {"negative division by zero", {}, Op::EvalInt, "-1 / 0", "-2147483648"},
        {"zero by zero", {}, Op::EvalInt, "0 / 0", "0"},
        {"missing operand", {}, Op::EvalInt, "1 +", "0"},
        {"sum saturates", {}, Op::EvalInt, "2147483647 + 1", "2147483647"},
        {"digit before a name", {{"x", "5"}}, Op::EvalInt, "2x", "25"},
        {"negative value after a digit", {{"x", "-5"}}, Op::EvalInt, "2x", "-3"},
        {"comparison counts as 1", {}, Op::EvalInt, "(1<2)+1", "2"},
        {"relations chain on numbers", {}, Op::EvalInt, "3 < 2 < 1", "1"},
        {"precedence", {}, Op::EvalInt, "10 - 2 - 3 * 2", "2"},
        {"functions are refused", {}, Op::EvalInt, "floor(2.5) + 1", "0"},
        // Conditions.
        {"empty condition", {}, Op::Compare, "", "false"},
        {"bare unset name", {}, Op::Compare, "x", "false"},
        {"bare name holding 1", {{"x", "1"}}, Op::Compare, "x", "true"},
        {"bare name holding true", {{"x", "true"}}, Op::Compare, "x", "false"},
        {"== nothing, unset", {}, Op::Compare, "x ==", "true"},
        {"== nothing, holding 0", {{"x", "0"}}, Op::Compare, "x ==", "true"},
        {"== nothing, holding 5", {{"x", "5"}}, Op::Compare, "x ==", "false"},
        {"!= between unset names", {}, Op::Compare, "a != b", "false"},
        {"texts, not numbers", {}, Op::Compare, R"("05" == 5)", "false"},
        {"a value of 05", {{"x", "05"}}, Op::Compare, "x == 5", "false"},
        {"unset equals 0", {}, Op::Compare, "x == 0", "true"},
        {"first of == and != wins", {{"a", "1"}}, Op::Compare, "a != 2 == 3", "true"},
        {"leading ||", {}, Op::Compare, "|| 1", "false"},
        {"|| is looser than &&", {}, Op::Compare, "0 && 1 || 1", "true"},
        {"chain of ||", {{"x", "1"}}, Op::Compare, "0 || 0 || x", "true"},
        {"chain of &&", {{"x", "1"}}, Op::Compare, "1 && x && 0", "false"},
        {"typical condition", {{"a", "5"}, {"b", "x"}}, Op::Compare, R"(a > 2 && b == "x")", "true"},
        {"|| of negatives is a sum", {{"a", "-1"}, {"b", "-2"}}, Op::Compare, "(a||b)", "false"},
        {"&& of negatives is a product", {{"a", "-1"}, {"b", "-2"}}, Op::Compare, "(a&&b)", "true"},
        {"parentheses make it arithmetic",
         {{"x", "2"}, {"y", "0"}},
         Op::Compare,
         "(x > 1) && (y > 1)",
         "false"},
        {"== is = in arithmetic", {{"x", "3"}}, Op::Compare, "(x == 3)", "true"},
        {"a quote keeps the split path", {{"a", "y"}}, Op::Compare, R"((a == "x"))", "true"},
    };
    for (const Case& c : cases) Check(c);
}

// Here the number comes from the stored text and not from an expression. White space and a sign
// are accepted, but 2147483648, one more than an int can hold, gives 0 and not the largest int. A
// fraction gives 0 too, which fits the row above where x++ turns 2.5 into 1.
TEST(ScriptVariablesTest, ReadsValuesAsIntegersLikeTheirStoredText) {
    // The true-words are special as names, not as values: True reads as 1 even while it holds abc,
    // but true holding 7 gives 7, and an x that holds the word true gives 0.
    const Case cases[] = {
        {"white space", {{"x", " 12 "}}, Op::GetInt, "x", "12"},
        {"plus sign", {{"x", "+3"}}, Op::GetInt, "x", "3"},
        {"minus sign", {{"x", "-2147483648"}}, Op::GetInt, "x", "-2147483648"},
        {"too large", {{"x", "2147483648"}}, Op::GetInt, "x", "0"},
        {"fraction", {{"x", "2.5"}}, Op::GetInt, "x", "0"},
        {"the word true", {{"x", "true"}}, Op::GetInt, "x", "0"},
        {"space after the sign", {{"x", "- 3"}}, Op::GetInt, "x", "0"},
        {"true-word name", {}, Op::GetInt, "TRUE", "1"},
        {"true-word name holding text", {{"True", "abc"}}, Op::GetInt, "True", "1"},
        {"true-word name holding a number", {{"true", "7"}}, Op::GetInt, "true", "7"},
        {"other case is no true-word", {}, Op::GetInt, "tRUE", "0"},
        {"true-word holding empty", {{"true", ""}}, Op::GetValue, "true", ""},
        {"empty name is never read", {{"", "v"}}, Op::GetValue, "", ""},
        {"names are case-sensitive", {{"x", "1"}}, Op::GetValue, "X", ""},
    };
    for (const Case& c : cases) Check(c);
}

// Compare has no side effects, so these show that the left side alone decides: each right side,
// read alone, would give the other answer or is malformed.
TEST(ScriptVariablesTest, LeftSideOfTheFirstSplitDecides) {
    // Opening brackets that are never closed. Behind an opening quote in the rows below they make
    // a right side that is both malformed and very long.
    const std::string deep(100000, '(');
    struct Row {
        std::string condition;
        bool expected;
    };
    // With x at 1 and y at 0, the first three rows are settled by x before the || and the last
    // three by y before the &&. In the second row the right side alone would be false, as 0 == 1
    // fails; in the fifth it would be true.
    const Row rows[] = {
        {R"(x || "unclosed)", true}, {R"(x || 0 == 1 && "a" == "b")", true},  {"x || \"" + deep, true},
        {R"(y && x)", false},        {R"(y && 1 == 1 && "a" == "a")", false}, {"y && \"" + deep, false},
    };
    ScriptVariables variables;
    variables.Table() = {{"x", "1"}, {"y", "0"}};
    // Some conditions run to over 100000 characters, so the message shows only the first forty.
    for (const Row& row : rows)
        EXPECT_EQ(variables.Compare(row.condition), row.expected) << row.condition.substr(0, 40);
}

TEST(ScriptVariablesTest, HostileTextGivesQuietResults) {
    ScriptVariables variables;
    // The brackets are balanced around a 1, so only the depth is unusual. The expected 0 and false
    // show that such nesting is given up and not followed to the 1 inside.
    const std::string deep = std::string(100000, '(') + "1" + std::string(100000, ')');
    const std::string chain = [] {
        std::string text;
        // 50000 pieces "a" and a final "b" make 50001 characters, so a piece lost on the way shows
        // in the size.
        for (int i = 0; i < 50000; ++i) text += "\"a\" .. ";
        return text + "\"b\"";
    }();
    EXPECT_EQ(variables.EvalInt(deep), 0);
    EXPECT_FALSE(variables.Compare(deep));
    EXPECT_EQ(variables.Eval(chain).size(), 50001u);
    // The number of minus signs is even, so they cancel out and 1 remains. Unlike the nested
    // brackets, a run this long still gives its true value.
    EXPECT_EQ(variables.EvalInt(std::string(100000, '-') + "1"), 1);
    // Neither byte can occur in UTF-8. The result is empty, as it is for an unset name.
    EXPECT_EQ(variables.Eval("\xFF\xFE"), "");
    EXPECT_FALSE(variables.Compare(std::string(10000, '|')));
    std::string alternatives;
    // Every alternative added here is 0, so the answer is true only if all 20000 are passed and
    // the final 1 is reached.
    for (int i = 0; i < 20000; ++i) alternatives += "0 || ";
    EXPECT_TRUE(variables.Compare(alternatives + "1"));
}

TEST(ScriptVariablesTest, SplittingHelpers) {
    // Where std::string::substr throws for a start past the end, this gives an empty string, and a
    // length that runs over is cut: five characters of abc from 1 are bc.
    EXPECT_EQ(ScriptVariables::SafeSubstring("abc", 1, 0), "");
    EXPECT_EQ(ScriptVariables::SafeSubstring("abc", 1, 5), "bc");
    EXPECT_EQ(ScriptVariables::SafeSubstring("abc", 9, 1), "");
    // Without a length, a start of 0 gives the empty string and not the whole text, whereas 2
    // gives the rest from there.
    EXPECT_EQ(ScriptVariables::SafeSubstring("abc", 0), "");
    EXPECT_EQ(ScriptVariables::SafeSubstring("abc", 2), "c");
    EXPECT_EQ(ScriptVariables::SafeSubstring("abc", 9), "");
    // True means that the text ends inside an open literal. A quote after a backslash does not
    // close it, so "a\" is still open and one more quote closes it.
    const std::pair<const char*, bool> escaped[] = {
        {"", false}, {R"(x = "a)", true}, {R"("a")", false}, {R"("a\")", true}, {R"("a\"")", false},
    };
    for (const auto& [text, expected] : escaped)
        EXPECT_EQ(ScriptVariables::IsEscaped(text), expected) << text;
    // Empty and "0" are equal in either order, which fits the condition rows where an unset x
    // equals 0. Otherwise the texts must agree exactly, so 5 is not 05.
    const std::tuple<const char*, const char*, bool> equal[] = {
        {"", "0", true}, {"0", "", true}, {"", "", true}, {"5", "05", false}, {"0", "00", false},
    };
    for (const auto& [a, b, expected] : equal)
        EXPECT_EQ(ScriptVariables::IsEquals(a, b), expected) << a << "|" << b;
}

}  // namespace
}  // namespace Quillane::Player
