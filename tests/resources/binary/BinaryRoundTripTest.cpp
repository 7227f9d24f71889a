// Records written and read back: every member kind, polymorphism, pool and type order.

#include <gtest/gtest.h>

#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinarySerializer.h"
#include "resources/binary/BinaryTable.h"
#include "resources/binary/ByteReader.h"
#include "tests/resources/binary/BinaryTestSupport.h"
#include "tests/resources/binary/TestRecords.h"

namespace Quillane::Player {
namespace {

using namespace TestRecords;
using namespace TestSupport;

// Builds records, serializes them and reads them back, or walks the raw bytes where the order
// inside the file matters. MakeDerived and FullHolder supply the graphs, and ExpectSameDerived
// compares the polymorphic parts. The later tests pin down what a reader of the file depends on:
// the order of types and pooled texts and the width of a pool index. The last ones cover graphs
// that can not be written and roots of the wrong type.
std::shared_ptr<Derived> MakeDerived(std::string id, std::string label) {
    auto derived = std::make_shared<Derived>();
    derived->id = std::move(id);
    derived->startTime = 1.25f;
    derived->label = std::move(label);
    derived->mood = Mood::Sleepy;
    derived->flag = true;
    return derived;
}

// The values differ from the defaults a fresh Holder has, such as number 42, tiny -1 and name
// "default", so a member lost on the way shows up. The small integers sit at the ends of their
// ranges, where a wrong sign or width would change them.
Holder FullHolder() {
    Holder holder;
    holder.number = -7;
    holder.ratio = 2.75f;
    holder.enabled = false;
    holder.mood = Mood::Sleepy;
    holder.name = "n";
    holder.tiny = -128;
    holder.byte = 255;
    holder.shortNumber = -32768;
    holder.ushortNumber = 65535;
    holder.letter = u'\u00e9';
    holder.numbers = {1, -2, 3};
    // "x" occurs twice and goes through the pool, while "y" is written in place.
    holder.names = {"x", "y", "x"};
    holder.scores = {{"a", 1}, {"b", 2}};
    holder.child = MakeDerived("c1", "first");
    auto plainBase = std::make_shared<Base>();
    plainBase->id = "b1";
    // A derived object, a plain base and a null in one list check that each element carries its
    // own type and that a null keeps its position.
    holder.children = {MakeDerived("c2", "second"), plainBase, nullptr};
    // Apart from its name the inner Holder keeps its defaults, which is why the round trip expects
    // number 42 and a null next there.
    holder.next = std::make_shared<Holder>();
    holder.next->name = "inner";
    holder.SetTitle("t");
    return holder;
}

// The cast fails if the object came back as a plain Base, which would have lost label, mood and
// flag. A failed assertion leaves this helper alone, and the calling test goes on.
void ExpectSameDerived(const Base* base, const Derived& expected) {
    const auto* derived = dynamic_cast<const Derived*>(base);
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(derived->id, expected.id);
    EXPECT_EQ(derived->startTime, expected.startTime);
    EXPECT_EQ(derived->label, expected.label);
    EXPECT_EQ(derived->mood, expected.mood);
    EXPECT_EQ(derived->flag, expected.flag);
}

TEST(BinaryRoundTrip, EveryMemberKindReadsBackInEveryWriteMode) {
    const Holder holder = FullHolder();
    // The first value of each pair is enumsAsStrings and the second compress, so the four rows
    // cover all combinations.
    const BinaryWriteOptions modes[] = {{false, true}, {false, false}, {true, true}, {true, false}};
    for (const BinaryWriteOptions& options : modes) {
        SCOPED_TRACE(testing::Message()
                     << "enumsAsStrings " << options.enumsAsStrings << " compress " << options.compress);
        const auto file = BinarySerializer::Serialize(holder, &options);
        ASSERT_TRUE(file);
        Warnings warnings;
        const auto read = BinarySerializer::Deserialize<Holder>(*file, Registry(), &warnings.options);
        ASSERT_TRUE(read);
        // The message after << is evaluated on failure alone, when the list has an element, so
        // front() is not called on an empty list.
        EXPECT_TRUE(warnings.texts.empty()) << warnings.texts.front();
        EXPECT_EQ(read->number, -7);
        EXPECT_EQ(read->ratio, 2.75f);
        EXPECT_FALSE(read->enabled);
        EXPECT_EQ(read->mood, Mood::Sleepy);
        EXPECT_EQ(read->name, "n");
        EXPECT_EQ(read->tiny, -128);
        EXPECT_EQ(read->byte, 255);
        EXPECT_EQ(read->shortNumber, -32768);
        EXPECT_EQ(read->ushortNumber, 65535);
        EXPECT_EQ(read->letter, u'\u00e9');
        EXPECT_EQ(read->numbers, holder.numbers);
        EXPECT_EQ(read->names, holder.names);
        EXPECT_EQ(read->scores, holder.scores);
        ExpectSameDerived(read->child.get(), static_cast<const Derived&>(*holder.child));
        ASSERT_EQ(read->children.size(), 3u);
        ExpectSameDerived(read->children[0].get(), static_cast<const Derived&>(*holder.children[0]));
        ASSERT_TRUE(read->children[1]);
        // Compares the addresses of the type objects, so the element must be exactly a Base; a
        // Derived would not do.
        EXPECT_EQ(&read->children[1]->GetType(), &Base::StaticType());
        EXPECT_EQ(read->children[1]->id, "b1");
        EXPECT_EQ(read->children[2], nullptr);
        ASSERT_TRUE(read->next);
        EXPECT_EQ(read->next->name, "inner");
        EXPECT_EQ(read->next->number, 42);
        EXPECT_EQ(read->next->next, nullptr);
        EXPECT_EQ(read->Title(), "t");
    }
}

TEST(BinaryRoundTrip, EmptyTextsListsAndDictionariesAreWrittenAsNoneAndReadAsEmpty) {
    Holder holder;
    // A fresh Holder has the name "default" and the title "untitled". A file that left these
    // members out would bring those back, so reading "" shows that the none is stored and replaces
    // the default.
    holder.name.clear();
    holder.SetTitle("");
    const auto read =
        BinarySerializer::Deserialize<Holder>(BinarySerializer::Serialize(holder).value(), Registry());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, "");
    EXPECT_EQ(read->Title(), "");
    EXPECT_TRUE(read->numbers.empty());
    EXPECT_TRUE(read->scores.empty());
}

TEST(BinaryRoundTrip, EnumsAsStringsWritesTheNameOrTheNumberOfAnUnnamedValue) {
    Derived derived;
    derived.mood = Mood::Sleepy;
    const BinaryWriteOptions options{.enumsAsStrings = true, .compress = false};
    const auto named = BinarySerializer::Serialize(derived, &options).value();
    // Find returns a pointer into the tree, so the tree is kept in a local for as long as the
    // pointer is used.
    const auto value = BinarySerializer::Deserialize(named).value();
    EXPECT_EQ(*value.Find("mood"), BinaryValue("Sleepy"));

    // No name belongs to 9, so the writer falls back to the decimal text "9", and the typed reader
    // turns that text back into the number.
    derived.mood = static_cast<Mood>(9);
    const auto unnamed = BinarySerializer::Serialize(derived, &options).value();
    EXPECT_EQ(*BinarySerializer::Deserialize(unnamed).value().Find("mood"), BinaryValue("9"));
    EXPECT_EQ(BinarySerializer::Deserialize<Derived>(unnamed, Registry())->mood, static_cast<Mood>(9));
}

// The pre-pass gives type indices in first-encounter order and pools texts in order of
// first occurrence, walking own members before inherited ones.
TEST(BinaryRoundTrip, PrePassFixesTypeOrderAndPoolOrder) {
    // A text enters the pool when it occurs more than once. Name and title share one text here,
    // and the two Derived objects below repeat "L" and "I".
    Holder holder;
    holder.name = "shared-name";
    holder.SetTitle("shared-name");
    // Derived's own label is visited before the inherited id, so "L" is pooled before "I".
    holder.child = MakeDerived("I", "L");
    holder.children = {MakeDerived("I", "L")};
    const auto file = Plain(holder);
    ByteReader reader(std::span<const std::uint8_t>(file).subspan(BodyOffset));
    // Skips the type count. The loop then reads both entries whole, member names included, because
    // the pool begins right after the last entry.
    reader.ReadInt32();
    std::vector<std::string> typeNames;
    for (int i = 0; i < 2; ++i) {
        typeNames.push_back(reader.ReadString());
        const std::uint8_t members = reader.ReadU8();
        for (std::uint8_t m = 0; m < members; ++m) reader.ReadString();
    }
    EXPECT_EQ(typeNames, (std::vector<std::string>{"T.Holder", "T.Outer+Derived"}));
    ASSERT_EQ(reader.ReadInt32(), 3);
    std::vector<std::string> pool;
    for (int i = 0; i < 3; ++i) pool.push_back(reader.ReadString());
    // In the type entry "child" sorts before "name", yet "shared-name" comes before "L". The pool
    // follows the walk over the object and not the sorted member list.
    EXPECT_EQ(pool, (std::vector<std::string>{"shared-name", "L", "I"}));
}

TEST(BinaryRoundTrip, PoolIndexWidthFollowsThePoolSize) {
    const struct {
        // The width depends on the number of texts and not on the highest index. With 256 texts
        // the highest index is 255, which would fit in one byte, but the index still takes two.
        std::size_t texts;
        std::size_t width;
    } cases[] = {{1, 1}, {255, 1}, {256, 2}, {65535, 2}, {65536, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts);
        Items items;
        for (std::size_t i = 0; i < c.texts; ++i) items.items.push_back("t" + std::to_string(i));
        // The copy is needed because insert must not be given a range of the vector it is growing.
        // Adding it makes each text occur twice, which puts all of them in the pool.
        const std::vector<std::string> once = items.items;
        items.items.insert(items.items.end(), once.begin(), once.end());
        const auto file = Plain(items);
        // The last value is the pooled reference to the last text.
        const std::size_t at = file.size() - c.width - 1;
        ASSERT_EQ(file[at], 0xfb);
        // Puts the index together with the low byte first. For 256 texts the bytes ff 00 give 255,
        // the index of the last text, since the pool keeps the order of first occurrence.
        std::size_t index = 0;
        for (std::size_t b = 0; b < c.width; ++b)
            index |= static_cast<std::size_t>(file[at + 1 + b]) << (8 * b);
        EXPECT_EQ(index, c.texts - 1);
        const auto read = BinarySerializer::Deserialize<Items>(file, Registry());
        ASSERT_TRUE(read);
        EXPECT_EQ(read->items, items.items);
        EXPECT_EQ(BinarySerializer::Deserialize(file)->Find("items")->AsList().back(),
                  BinaryValue(items.items.back()));
    }
}

TEST(BinaryRoundTrip, RejectedNumberTypeRaisesWithItsFullName) {
    Wide wide;
    try {
        BinarySerializer::Serialize(wide);
        // Reached when nothing was thrown; without it a writer that accepted the 64-bit member
        // would pass unnoticed.
        FAIL() << "no error";
    } catch (const BinaryFormatError& error) {
        EXPECT_STREQ(error.what(), "BinarySerializer: unsupported type System.Int64");
    }
}

TEST(BinaryRoundTrip, CycleRaisesInsteadOfOverflowingTheStack) {
    auto holder = std::make_shared<Holder>();
    holder->next = holder;
    EXPECT_THROW(BinarySerializer::Serialize(*holder), BinaryFormatError);
    // The holder owns itself through next, so its count would never reach zero. Breaking the link
    // here lets it be freed.
    holder->next.reset();
}

TEST(BinaryRoundTrip, RootOfAnotherTypeIsAnInvalidCast) {
    Foo foo;
    const auto file = BinarySerializer::Serialize(foo).value();
    Warnings warnings;
    EXPECT_EQ(BinarySerializer::Deserialize<Holder>(file, Registry(), &warnings.options), nullptr);
    // This warning uses the short class names, Foo and not N.Foo, while the one for an unknown
    // type gives the full name.
    EXPECT_EQ(warnings.texts, std::vector<std::string>{"Invalid cast: Foo to Holder"});
    // A derived root is fine where its base is asked for.
    const auto derived = BinarySerializer::Deserialize<Base>(Plain(*MakeDerived("i", "l")), Registry());
    ASSERT_TRUE(derived);
    EXPECT_EQ(derived->id, "i");
}

}  // namespace
}  // namespace Quillane::Player
