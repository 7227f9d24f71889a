// The bytes the writer produces: the format other writers and readers rely on.

#include <gtest/gtest.h>
#include <zlib.h>

#include "resources/binary/BinarySerializer.h"
#include "resources/binary/BinaryTable.h"
#include "resources/binary/ByteReader.h"
#include "tests/resources/binary/BinaryTestSupport.h"
#include "tests/resources/binary/TestRecords.h"

namespace Quillane::Player {
namespace {

using namespace TestRecords;
using namespace TestSupport;

TEST(BinaryFormat, SmallUncompressedFileHasTheGoldenBytes) {
    Foo foo;
    foo.a = 5;
    foo.s = "hi";
    const auto expected =
        Bytes({0x54, 0x42, 0x53, 0x44, 0x02, 0x00, 0x1d, 0x00, 0x00, 0x00, 0x15, 0x09, 0x30, 0x99, 0x01,
               0x00, 0x00, 0x00, 0x05, 0x4e, 0x2e, 0x46, 0x6f, 0x6f, 0x02, 0x01, 0x61, 0x01, 0x73, 0x00,
               0x00, 0x00, 0x00, 0x00, 0xf8, 0x05, 0x00, 0x00, 0x00, 0xfa, 0x02, 0x68, 0x69});
    EXPECT_EQ(Plain(foo), expected);
    const auto read = BinarySerializer::Deserialize<Foo>(expected, Registry());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->a, 5);
    EXPECT_EQ(read->s, "hi");
}

TEST(BinaryFormat, CompressedHeaderCarriesLengthAndCrcOfTheZlibBody) {
    Foo foo;
    foo.a = 5;
    foo.s = "hi";
    const auto plain = Plain(foo);
    const std::vector<std::uint8_t> body(plain.begin() + BodyOffset, plain.end());
    const auto file = BinarySerializer::Serialize(foo).value();

    EXPECT_EQ(std::vector<std::uint8_t>(file.begin(), file.begin() + 14),
              Bytes({0x54, 0x42, 0x53, 0x44, 0x02, 0x01, 0x1d, 0x00, 0x00, 0x00, 0x15, 0x09, 0x30, 0x99}));
    // A zlib stream at the default level: header 78 9c, and it inflates to the body.
    ASSERT_GE(file.size(), 16u);
    EXPECT_EQ(file[14], 0x78);
    EXPECT_EQ(file[15], 0x9c);
    std::vector<std::uint8_t> inflated(body.size());
    uLongf size = inflated.size();
    ASSERT_EQ(uncompress(inflated.data(), &size, file.data() + 14, file.size() - 14), Z_OK);
    EXPECT_EQ(inflated, body);
}

TEST(BinaryFormat, NullRootIsAnEmptyTableAnEmptyPoolAndTagNull) {
    const std::shared_ptr<Foo> none;
    const auto file = Plain(none);
    EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + BodyOffset, file.end()),
              Bytes({0, 0, 0, 0, 0, 0, 0, 0, 0xff}));
    Warnings warnings;
    EXPECT_EQ(BinarySerializer::Deserialize<Foo>(file, Registry(), &warnings.options), nullptr);
    EXPECT_TRUE(warnings.texts.empty());
}

TEST(BinaryFormat, StringCountsAreSevenBitsAtATime) {
    const struct {
        std::size_t length;
        std::vector<std::uint8_t> count;
    } cases[] = {
        {1, {0x01}}, {127, {0x7f}}, {128, {0x80, 0x01}}, {300, {0xac, 0x02}}, {16384, {0x80, 0x80, 0x01}}};
    for (const auto& c : cases) {
        Items items;
        items.items = {std::string(c.length, 'x')};
        const auto file = Plain(items);
        // ... fa <count> xxx: the count sits just before the text at the end.
        const std::size_t at = file.size() - c.length - c.count.size();
        EXPECT_EQ(file[at - 1], 0xfa) << c.length;
        EXPECT_EQ(std::vector<std::uint8_t>(file.begin() + at, file.begin() + at + c.count.size()), c.count)
            << c.length;
    }
}

TEST(BinaryFormat, EveryMemberKindHasItsTag) {
    Holder holder;
    holder.next = std::make_shared<Holder>();
    const auto file = Plain(holder);
    ByteReader reader(std::span<const std::uint8_t>(file).subspan(BodyOffset));
    const auto table = BinaryTable::Read(reader, [](std::string) {});
    ASSERT_TRUE(table);
    ASSERT_EQ(table->Entries().size(), 1u);
    EXPECT_EQ(table->PoolSize(), 2u);
    const BinaryTypeEntry& entry = table->Entries()[0];
    EXPECT_EQ(entry.typeName, "T.Holder");
    // Fields sorted by name ignoring case, then the property.
    EXPECT_EQ(entry.members,
              (std::vector<std::string>{"byte", "child", "children", "enabled", "letter", "mood", "name",
                                        "names", "next", "number", "numbers", "ratio", "scores",
                                        "shortNumber", "tiny", "ushortNumber", "Title"}));
    // Root object tag 0, then: byte 248, child 255, children 255 (empty list), enabled 248 1,
    // letter 248 'q', mood 248 1 ...
    EXPECT_EQ(reader.ReadU8(), 0);
    const auto expectInt = [&](std::int32_t value) {
        EXPECT_EQ(reader.ReadU8(), 0xf8);
        EXPECT_EQ(reader.ReadInt32(), value);
    };
    expectInt(1);
    EXPECT_EQ(reader.ReadU8(), 0xff);
    EXPECT_EQ(reader.ReadU8(), 0xff);
    expectInt(1);
    expectInt(u'q');
    expectInt(1);
    // "default" occurs in both holders, so it went to the pool (index 0, before "untitled").
    EXPECT_EQ(reader.ReadU8(), 0xfb);
    EXPECT_EQ(reader.ReadU8(), 0);
    EXPECT_EQ(reader.ReadU8(), 0xff);  // names
    EXPECT_EQ(reader.ReadU8(), 0);     // next: a nested Holder, same entry
}

}  // namespace
}  // namespace Quillane::Player
