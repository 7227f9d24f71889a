// Headers: magic, versions, compression byte, and the length and CRC fields.

#include <gtest/gtest.h>

#include "resources/binary/BinarySerializer.h"
#include "tests/resources/binary/BinaryTestSupport.h"
#include "tests/resources/binary/TestRecords.h"

namespace Quillane::Player {
namespace {

using namespace TestRecords;
using namespace TestSupport;

// Serializes small graphs, changes their header or type count by hand and checks which files the
// readers accept. Each altered file goes to both readers: the typed one gives a pointer and may
// add warnings, the untyped one gives an optional value tree. The uncompressed form is the raw
// material, because its body can be cut out and put behind another header without inflating it
// first.
std::vector<std::uint8_t> FooFile(bool compress) {
    Foo foo;
    foo.a = 5;
    foo.s = "hi";
    const BinaryWriteOptions options{.enumsAsStrings = false, .compress = compress};
    return BinarySerializer::Serialize(foo, &options).value();
}

// Seven bytes with the right magic still fail and eight pass, so the length is tested as well as
// the text. The last row differs from the magic in its fourth byte, 0x45 instead of 0x44.
TEST(BinaryHeader, HasMagicNeedsTheMagicAndEightBytes) {
    const struct {
        std::vector<std::uint8_t> bytes;
        bool expected;
    } cases[] = {
        {{}, false},
        {Bytes({0x54, 0x42, 0x53, 0x44}), false},
        {Bytes({0x54, 0x42, 0x53, 0x44, 2, 0, 0}), false},
        {Bytes({0x54, 0x42, 0x53, 0x44, 2, 0, 0, 0}), true},
        {Bytes({0x54, 0x42, 0x53, 0x45, 2, 0, 0, 0}), false},
    };
    for (const auto& c : cases) EXPECT_EQ(BinarySerializer::HasMagic(c.bytes), c.expected) << c.bytes.size();
}

// What each header change does to the typed reader (warning, result) and the untyped one.
TEST(BinaryHeader, VersionsAndCompressionBytes) {
    const auto plain = FooFile(false);
    const std::vector<std::uint8_t> body(plain.begin() + BodyOffset, plain.end());
    // Here the body follows the version byte directly, at offset 5, with no compression, length or
    // CRC fields. Version 1 reads in this layout, and version 0 reads in the untyped reader but
    // not in the typed one.
    const auto withVersion = [&](std::uint8_t version) {
        std::vector<std::uint8_t> file(plain.begin(), plain.begin() + 4);
        file.push_back(version);
        file.insert(file.end(), body.begin(), body.end());
        return file;
    };
    auto compression2 = plain;
    compression2[5] = 2;
    auto wrongLengthAndCrc = FooFile(true);
    // XOR with a nonzero mask changes all eight bytes of length and CRC. The length 0x1d becomes
    // 0x5a5a5a47, yet the file must still read without a warning.
    for (int i = 6; i < 14; ++i) wrongLengthAndCrc[i] ^= 0x5a;
    auto wrongLengthAndCrcPlain = plain;
    for (int i = 6; i < 14; ++i) wrongLengthAndCrcPlain[i] = 0xff;

    const struct {
        const char* what;
        std::vector<std::uint8_t> file;
        bool typedReads;
        std::vector<std::string> warnings;
        bool untypedReads;
    } cases[] = {
        {"version 2, zlib", FooFile(true), true, {}, true},
        {"version 2, plain", plain, true, {}, true},
        {"version 1", withVersion(1), true, {}, true},
        {"version 0", withVersion(0), false, {"$unsupported version 0"}, true},
        {"version 3", withVersion(3), false, {"$unsupported version 3"}, false},
        {"compression 2", compression2, false, {"$unsupported compression 2"}, false},
        {"wrong length and CRC, zlib", wrongLengthAndCrc, true, {}, true},
        {"wrong length and CRC, plain", wrongLengthAndCrcPlain, true, {}, true},
        {"no magic", Bytes({1, 2, 3, 4, 5, 6, 7, 8, 9}), false, {}, false},
    };
    // The warnings are compared as a whole list, so an extra one fails a case just as a lacking
    // one does.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Warnings warnings;
        const auto typed = BinarySerializer::Deserialize<Foo>(c.file, Registry(), &warnings.options);
        EXPECT_EQ(typed != nullptr, c.typedReads);
        if (typed) {
            EXPECT_EQ(typed->a, 5);
            EXPECT_EQ(typed->s, "hi");
        }
        EXPECT_EQ(warnings.texts, c.warnings);
        const auto untyped = BinarySerializer::Deserialize(c.file);
        ASSERT_EQ(untyped.has_value(), c.untypedReads);
        if (untyped) {
            EXPECT_EQ(*untyped, Object("N.Foo", {{"a", 5}, {"s", "hi"}}));
        }
    }
}

// Object types are tagged below 128: a graph of 128 types is not written, and a table
// of 128 is not read.
TEST(BinaryHeader, TypeTableHoldsAtMost127Types) {
    // A type name per object gives each object its own table entry, so the table size equals the
    // argument.
    const auto graph = [](int types) {
        BinaryValue::List objects;
        for (int i = 0; i < types; ++i) objects.push_back(Object("T.Type" + std::to_string(i), {{"v", i}}));
        return BinaryValue(std::move(objects));
    };
    const auto file127 = Plain(graph(127));
    EXPECT_EQ(file127[BodyOffset], 127);
    const auto read = BinarySerializer::Deserialize(file127);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->AsList().back(), Object("T.Type126", {{"v", 126}}));
    EXPECT_FALSE(BinarySerializer::Serialize(graph(128)));

    auto file128 = file127;
    // This is the low byte of the 32-bit type count, whose other bytes are zero, so the count
    // becomes 128. The table still holds 127 entries, and the warning shows that the count itself
    // is refused.
    file128[BodyOffset] = 128;
    Warnings warnings;
    EXPECT_EQ(BinarySerializer::Deserialize<Foo>(file128, Registry(), &warnings.options), nullptr);
    EXPECT_EQ(warnings.texts, std::vector<std::string>{"unimplemented extended types 128 > 127\n"});
    EXPECT_FALSE(BinarySerializer::Deserialize(file128));
}

}  // namespace
}  // namespace Quillane::Player
