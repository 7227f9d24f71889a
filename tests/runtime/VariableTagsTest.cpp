/*
 * Runs a table of texts through the tag substitution against one shared set of variables and
 * compares each whole result, so both replaced tags and malformed ones that must stay as written
 * are covered.
 */
#include "runtime/VariableTags.h"

#include <gtest/gtest.h>

#include <string>

namespace Quillane::Player {
namespace {

TEST(VariableTagsTest, SubstitutionTable) {
    struct Case {
        const char* what;
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {"one tag", "Hello, <variable name/>!", "Hello, Ann!"},
        {"two tags", "<variable a/> and <variable b/>", "1 and 2"},
        {"missing variable", "x<variable none/>y", "xy"},
        {"empty variable", "x<variable empty/>y", "xy"},
        {"true-words are not read", "<variable true/>", ""},
        {"spaces and = before the name", "<variable  = name  />", "Ann"},
        {"several =", "<variable==name/>", "Ann"},
        {"unclosed last tag", "<variable a/> and <variable b", "<variable a/> and <variable b"},
        {"unclosed earlier tag", "<variable a and <variable b/>", "<variable a and 2"},
        {"no tags", "plain />", "plain />"},
        {"empty text", "", ""},
        {"inserted values are not searched", "<variable tag/>", "<variable b/>"},
        {"an inserted /> closes nothing", "<variable a <variable close/>", "<variable a x/>"},
        {"a later tag's /> closes nothing", "<variable a <variable b/> tail />", "<variable a 2 tail />"},
    };
    ScriptVariables variables;
    // The value of close holds a tag's end and the value of tag is a whole tag, so two cases can
    // show that inserted text is neither scanned again nor able to finish an unclosed tag. No
    // entry named none exists, yet it gives the same result as empty.
    variables.Table() = {{"name", "Ann"}, {"a", "1"},       {"b", "2"},
                         {"empty", ""},   {"close", "x/>"}, {"tag", "<variable b/>"}};
    for (const Case& c : cases) EXPECT_EQ(SubstituteVariables(c.text, variables), c.expected) << c.what;
}

}  // namespace
}  // namespace Quillane::Player
