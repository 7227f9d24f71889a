// Files whose values do not match the reader's classes: conversions, dropped and
// missing members, unknown types. The files are written by the untyped writer, which
// can put any value under any member name.

#include <functional>

#include <gtest/gtest.h>

#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinarySerializer.h"
#include "tests/resources/binary/BinaryTestSupport.h"
#include "tests/resources/binary/TestRecords.h"

namespace Quillane::Player {
namespace {

using namespace TestRecords;
using namespace TestSupport;
using List = BinaryValue::List;
using Map = BinaryValue::Map;

// Writes value trees with chosen type and member names and reads them as Holder, to check how the
// typed reader copes with data that no longer fits its classes. A DriftCase pairs such a tree with
// a check of the resulting Holder and the exact warnings expected. A mismatch usually costs one
// value and a warning while the rest of the object still reads; enum text that names no value is
// the exception and raises. The last two tests cover type names: a hook that creates objects for
// names the registry lacks, and one name used with different member lists.
struct DriftCase {
    const char* what;
    BinaryValue holder;
    std::function<void(const Holder&)> check;
    std::vector<std::string> warnings;
};

TEST(BinarySchemaDrift, ValuesAreConvertedOrDroppedWithTheirWarnings) {
    // Floats are cut toward zero, so 2.9 gives 2 and -2.9 gives -2, and 3e9 stops at 2147483647. A
    // bool is true for 5 but false for -1, so a nonzero number is not enough. The cases that
    // reject a list or a dictionary check ratio, which follows it in the file: the refused value
    // must be read to its end or ratio would start at the wrong byte. Where a pair's key and value
    // both fail, the key alone is reported and the pair is left out.
    const DriftCase cases[] = {
        {"bool from 5",
         Object("T.Holder", {{"child", Object("T.Outer+Derived", {{"flag", 5}})}}),
         [](const Holder& h) { EXPECT_TRUE(static_cast<const Derived&>(*h.child).flag); },
         {}},
        {"bool from -1", Object("T.Holder", {{"enabled", -1}}), [](const Holder& h) { EXPECT_FALSE(h.enabled); }, {}},
        {"int from 2.9", Object("T.Holder", {{"number", 2.9f}}), [](const Holder& h) { EXPECT_EQ(h.number, 2); }, {}},
        {"int from -2.9", Object("T.Holder", {{"number", -2.9f}}), [](const Holder& h) { EXPECT_EQ(h.number, -2); },
         {}},
        {"int from a huge float saturates", Object("T.Holder", {{"number", 3e9f}}),
         [](const Holder& h) { EXPECT_EQ(h.number, 2147483647); }, {}},
        {"float from int", Object("T.Holder", {{"ratio", 3}}), [](const Holder& h) { EXPECT_EQ(h.ratio, 3.0f); }, {}},
        {"enum from text in other case", Object("T.Holder", {{"mood", "sLEEPY"}}),
         [](const Holder& h) { EXPECT_EQ(h.mood, Mood::Sleepy); }, {}},
        {"enum from decimal text", Object("T.Holder", {{"mood", "5"}}),
         [](const Holder& h) { EXPECT_EQ(h.mood, Mood::Sleepy); }, {}},
        {"enum from int", Object("T.Holder", {{"mood", 0}}), [](const Holder& h) { EXPECT_EQ(h.mood, Mood::Calm); },
         {}},
        {"small int in range", Object("T.Holder", {{"byte", 200}, {"letter", 0x263a}}),
         [](const Holder& h) {
             // 200 lies above the signed byte limit of 127 and fits because this member is
             // unsigned. In the next case 300 does not fit tiny, which keeps its default of -1.
             EXPECT_EQ(h.byte, 200);
             EXPECT_EQ(h.letter, u'\u263a');
         },
         {}},
        {"small int out of range keeps its value", Object("T.Holder", {{"tiny", 300}}),
         [](const Holder& h) { EXPECT_EQ(h.tiny, -1); }, {"Invalid cast: Int32 to SByte in tiny"}},
        {"member the class no longer has",
         Object("T.Holder", {{"gone", List{1, Object("X.Unknown", {{"q", "r"}}), Map{{"k", 2.5f}}}}, {"number", 9}}),
         [](const Holder& h) { EXPECT_EQ(h.number, 9); }, {}},
        {"members the file lacks keep their defaults", Object("T.Holder", {{"number", 9}}),
         [](const Holder& h) {
             // These are the values a new Holder starts with. A member the file does not name is
             // left untouched, unlike one stored as none, which is reset.
             EXPECT_EQ(h.name, "default");
             EXPECT_EQ(h.Title(), "untitled");
             EXPECT_EQ(h.tiny, -1);
         },
         {}},
        {"text into int", Object("T.Holder", {{"number", "abc"}, {"ratio", 1.5f}}),
         [](const Holder& h) {
             // A failed conversion leaves the member at its default of 42. A list element that
             // fails has no such default and becomes 0, so {1, "x", 3} reads as {1, 0, 3} and
             // later elements keep their index.
             EXPECT_EQ(h.number, 42);
             EXPECT_EQ(h.ratio, 1.5f);
         },
         {"Invalid cast: String to Int32 in number"}},
        {"list into int", Object("T.Holder", {{"number", List{1, 2}}, {"ratio", 1.5f}}),
         [](const Holder& h) { EXPECT_EQ(h.ratio, 1.5f); },
         {"Array deserialisation failed: Int32 is not an array nor list"}},
        {"dictionary into int", Object("T.Holder", {{"number", Map{{1, 2}}}, {"ratio", 1.5f}}),
         [](const Holder& h) { EXPECT_EQ(h.ratio, 1.5f); },
         {"Dictionary deserialisation failed: Int32 is not a dictionary"}},
        {"object of an unrelated class", Object("T.Holder", {{"child", Object("N.Foo", {{"a", 1}})}}),
         [](const Holder& h) { EXPECT_EQ(h.child, nullptr); }, {"Invalid cast: Foo to Base in child"}},
        {"unknown type", Object("T.Holder", {{"child", Object("X.Gone", {{"id", "z"}})}, {"number", 9}}),
         [](const Holder& h) {
             // The member values of the unknown object must still be read past, or number, which
             // follows them, would not come out as 9.
             EXPECT_EQ(h.child, nullptr);
             EXPECT_EQ(h.number, 9);
         },
         {"type not found: X.Gone"}},
        {"class without a factory", Object("T.Holder", {{"child", Object("T.Abstract", {{"x", 1}})}}),
         [](const Holder& h) { EXPECT_EQ(h.child, nullptr); },
         {"Unable to create instance of type T.Abstract for T.Abstract"}},
        {"property", Object("T.Holder", {{"Title", "new"}}), [](const Holder& h) { EXPECT_EQ(h.Title(), "new"); },
         {}},
        {"list element that does not fit", Object("T.Holder", {{"numbers", List{1, "x", 3}}}),
         [](const Holder& h) { EXPECT_EQ(h.numbers, (std::vector<std::int32_t>{1, 0, 3})); },
         {"Invalid cast: String to Int32 in array"}},
        {"dictionary key already present", Object("T.Holder", {{"scores", Map{{"a", 1}, {"a", 2}, {"b", 3}}}}),
         [](const Holder& h) { EXPECT_EQ(h.scores, (OrderedMap<std::string, std::int32_t>{{"a", 1}, {"b", 3}})); },
         {"Invalid cast: Int32 to Dictionary`2 in dictionary"}},
        {"dictionary pair whose key and value both fail",
         Object("T.Holder", {{"scores", Map{{List{1}, "x"}, {"b", 3}}}}),
         [](const Holder& h) { EXPECT_EQ(h.scores, (OrderedMap<std::string, std::int32_t>{{"b", 3}})); },
         {"Array deserialisation failed: String is not an array nor list"}},
        {"large dictionary with a repeated key", Object("T.Holder", {{"scores", [] {
             Map scores;
             // The keys repeat after 30, so i from 30 to 39 brings k0 to k9 a second time. That
             // gives 30 entries and ten refused pairs, each with its own warning.
             for (int i = 0; i < 40; ++i) scores.emplace_back("k" + std::to_string(i % 30), i);
             return BinaryValue(std::move(scores));
         }()}}),
         [](const Holder& h) {
             ASSERT_EQ(h.scores.size(), 30u);
             EXPECT_EQ(*h.scores.Find("k29"), 29);
             // The first pair wins: k0 keeps 0 and does not take the 30 that comes with its
             // repeat.
             EXPECT_EQ(*h.scores.Find("k0"), 0);
         },
         std::vector<std::string>(10, "Invalid cast: Int32 to Dictionary`2 in dictionary")},
        {"none into every kind",
         Object("T.Holder", {{"number", {}}, {"name", {}}, {"numbers", {}}, {"child", {}}, {"mood", {}}}),
         [](const Holder& h) {
             // A stored none sets the zero value of the member's type, here 0, empty text and the
             // enum value 0, in place of the defaults 42 and "default".
             EXPECT_EQ(h.number, 0);
             EXPECT_EQ(h.name, "");
             EXPECT_EQ(h.mood, Mood::Calm);
         },
         {}},
    };
    for (const DriftCase& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = BinarySerializer::Serialize(c.holder);
        ASSERT_TRUE(file);
        Warnings warnings;
        const auto read = BinarySerializer::Deserialize<Holder>(*file, Registry(), &warnings.options);
        // Each case must still give a Holder, whatever was dropped inside it. The assertion also
        // protects the check below, which dereferences the pointer.
        ASSERT_TRUE(read);
        c.check(*read);
        // Compares text, number and order of the warnings, so a silent conversion that starts to
        // warn fails as well.
        EXPECT_EQ(warnings.texts, c.warnings);
    }
}

TEST(BinarySchemaDrift, EnumTextThatNamesNoValueRaises) {
    // Enum text may be a name in any case or a decimal number, as the table above shows. "nope" is
    // neither, and here the reader throws instead of keeping the default with a warning.
    const auto file = BinarySerializer::Serialize(Object("T.Holder", {{"mood", "nope"}})).value();
    EXPECT_THROW(BinarySerializer::Deserialize<Holder>(file, Registry()), BinaryFormatError);
}

TEST(BinarySchemaDrift, CreateInstanceServesTypesTheRegistryLacks) {
    const auto file = BinarySerializer::Serialize(
                          Object("T.Holder", {{"child", Object("Old.Base", {{"id", "o"}, {"zz", 1}})},
                                              {"children", List{Object("Old.Base", {{"id", "p"}}),
                                                                Object("Gone.Type", {{"id", "q"}})}}}))
                          .value();
    Warnings warnings;
    std::vector<std::string> asked;
    // The hook sees names the registry can not resolve, so T.Holder does not appear in asked. It
    // returns a Derived, which fits the Base members child and children.
    warnings.options.createInstance = [&](const std::string& name) -> std::shared_ptr<Record> {
        asked.push_back(name);
        if (name == "Old.Base") return std::make_shared<Derived>();
        return nullptr;
    };
    const auto read = BinarySerializer::Deserialize<Holder>(file, Registry(), &warnings.options);
    ASSERT_TRUE(read);
    // Old.Base is asked for once for the child and once for the list element; these two objects
    // have different member lists.
    EXPECT_EQ(asked, (std::vector<std::string>{"Old.Base", "Old.Base", "Gone.Type"}));
    ASSERT_TRUE(read->child);
    EXPECT_EQ(read->child->id, "o");
    ASSERT_EQ(read->children.size(), 2u);
    EXPECT_EQ(read->children[0]->id, "p");
    // A null from the hook leaves a null in the list, so the element before it keeps its place.
    // With the hook set, no "type not found" warning follows.
    EXPECT_EQ(read->children[1], nullptr);
    EXPECT_TRUE(warnings.texts.empty());
}

TEST(BinarySchemaDrift, OneTypeNameWithTwoMemberListsGetsTwoEntries) {
    // The first and third objects both have just "id" and share one entry, while the second has
    // "startTime" and needs its own.
    const BinaryValue tree =
        Object("T.Holder",
               {{"children", List{Object("T.Base", {{"id", "a"}}), Object("T.Base", {{"startTime", 2.0f}}),
                                  Object("T.Base", {{"id", "c"}})}}});
    const auto file = Plain(tree);
    // The low byte of the type count is enough here, as a table holds at most 127 types.
    EXPECT_EQ(file[BodyOffset], 3);  // T.Holder and two entries of T.Base
    const auto read = BinarySerializer::Deserialize<Holder>(file, Registry());
    ASSERT_TRUE(read);
    ASSERT_EQ(read->children.size(), 3u);
    // Both entries carry the name T.Base, so each object must be read with the member list of its
    // own entry; a lookup by name alone would mix up id and startTime.
    EXPECT_EQ(read->children[0]->id, "a");
    EXPECT_EQ(read->children[1]->startTime, 2.0f);
    EXPECT_EQ(read->children[2]->id, "c");
}

}  // namespace
}  // namespace Quillane::Player
