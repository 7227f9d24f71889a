/*
 * Compares the script language's number evaluator with pugixml's XPath engine, expression by
 * expression. Both answers are brought to an optional double in which no value means a refusal,
 * and one comparison then covers values, NaN, signed zeros and refusals alike. A separate list
 * holds what the evaluator must refuse whatever pugixml would say. The limits on nesting and on
 * very long numbers are tested last.
 */
#include "runtime/XPathNumber.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cmath>
#include <optional>
#include <string>

namespace Quillane::Player {
namespace {

// pugixml is an independent XPath 1.0 engine: what it computes for number(...) on an empty
// document is what the script language expects.
std::optional<double> Pugixml(const std::string& expression) {
    pugi::xml_document document;
    document.load_string("<r/>");
    try {
        // Compiling throws on a syntax error, and the handler turns that into the empty optional
        // with which the evaluator also reports refused text.
        const pugi::xpath_query query(expression.c_str());
        return query.evaluate_number(document);
    } catch (const pugi::xpath_exception&) {
        return std::nullopt;
    }
}

bool Same(std::optional<double> a, std::optional<double> b) {
    if (!a || !b) return !a && !b;
    // NaN is unequal even to itself, so two NaN results need this check to count as agreement.
    if (std::isnan(*a) || std::isnan(*b)) return std::isnan(*a) && std::isnan(*b);
    // 0 equals -0 under ==, but the sign matters further on: 1 div 0 and 1 div -0 give infinities
    // of opposite sign.
    return *a == *b && std::signbit(*a) == std::signbit(*b);
}

std::string Show(std::optional<double> value) {
    return value ? std::to_string(*value) : "syntax error";
}

TEST(XPathNumberTest, AgreesWithPugixml) {
    const char* expressions[] = {
        "1 + 2",
        "10 - 2 - 3",
        "2 + 3 * 4",
        "7 div 2",
        "-7 div 2",
        "1 div 3",
        "0.1 + 0.2",
        "7 mod 3",
        "-7 mod 2",
        "7 mod -2",
        "5.5 mod 2",
        "5 mod 0",
        "1 div 0",
        "-1 div 0",
        "0 div 0",
        "1 div -0",
        "1 div (0 * -1)",
        "- - 3",
        "-2 * 3",
        "1 - -1",
        "2.",
        ".5 * 4",
        "007 + 1",
        "99999999999 * 99999999999",
        "2 = 1 = 0",
        "3 < 2 < 1",
        "1 = 1 = 1",
        "(1 < 2) + 1",
        "1 <= 1",
        "2 >= 3",
        "1 != 1",
        "2 > 1 = 3 > 2",
        "'5' + 1",
        "\"5\" + 1",
        "' -2.5 ' * 2",
        "'+1' + 1",
        "'1e3' + 0",
        "'' = 0",
        "'' != 0",
        "'a' = 'a'",
        "'a' != 'b'",
        "'a' < 'b'",
        "'1' = '1.0'",
        "- - '1' = '1.0'",
        "(0 div 0) = (0 div 0)",
        "(0 div 0) != (0 div 0)",
        "(0 div 0) = (1 = 2)",
        "1) + (2",
        "number(number('4')) * 2",
        "",
        // Both must refuse these.
        "1 +",
        "1 2",
        "()",
        "(1",
        "1 | 2",
        "'a",
        "1 ! 2",
        "1, 2",
        "1 mod",
        "2 div-1",
    };
    for (const char* text : expressions) {
        // The text is pasted between the parentheses, so an entry can close them early: "1) + (2"
        // becomes number(1) + (2), which is 3.
        const std::string expression = std::string("number(") + text + ")";
        const auto ours = XPathNumber::Evaluate(expression);
        const auto reference = Pugixml(expression);
        EXPECT_TRUE(Same(ours, reference))
            << expression << ": ours " << Show(ours) << ", pugixml " << Show(reference);
    }
}

// The script language never produces node sets, variables or other functions, so the
// evaluator refuses them where a full engine would read a document.
TEST(XPathNumberTest, RefusesWhatLiesOutsideTheArithmetic) {
    const char* refused[] = {
        "number(.)",    "number(1 + .)",        "number(*)",           "number($v)",
        "number(@a)",   "number(1 and 1)",      "number(floor(1))",    "number(/)",
        "number(1)[1]", "number(\xE5\x90\x8D)", "number(1) number(2)",
    };
    for (const char* text : refused) EXPECT_FALSE(XPathNumber::Evaluate(text).has_value()) << text;
}

TEST(XPathNumberTest, BoundsNestingButNotLength) {
    const auto nested = [](int depth) { return std::string(depth, '(') + "1" + std::string(depth, ')'); };
    EXPECT_EQ(XPathNumber::Evaluate(nested(XPathNumber::maxDepth - 1)), 1.0);
    EXPECT_FALSE(XPathNumber::Evaluate(nested(XPathNumber::maxDepth + 1)).has_value());
    EXPECT_FALSE(XPathNumber::Evaluate(nested(1000000)).has_value());
    // An odd count of minus signs leaves -2. The run is far longer than the nesting limit, so
    // signs must not count as depth.
    EXPECT_EQ(XPathNumber::Evaluate(std::string(1000001, '-') + "2"), -2.0);
    // Four hundred zeros pass what a double can hold, about 1.8e308 at the top and 4.9e-324 at the
    // bottom, so both engines must agree on overflow and underflow.
    const std::string zeros(400, '0');
    for (const std::string& text :
         {"1" + zeros, "0." + zeros + "1", "'-1" + zeros + "'", "1" + zeros + " * 0"}) {
        const std::string expression = "number(" + text + ")";
        EXPECT_TRUE(Same(XPathNumber::Evaluate(expression), Pugixml(expression))) << text;
    }
}

}  // namespace
}  // namespace Quillane::Player
