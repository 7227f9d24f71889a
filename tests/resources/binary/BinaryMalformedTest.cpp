// Hostile and broken files: every one gives none or BinaryFormatError, never a crash
// or an allocation sized by a count the data can not back.

#include <gtest/gtest.h>

#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinarySerializer.h"
#include "resources/binary/ByteWriter.h"
#include "tests/resources/binary/BinaryTestSupport.h"
#include "tests/resources/binary/TestRecords.h"

namespace Quillane::Player {
namespace {

using namespace TestRecords;
using namespace TestSupport;

// A version-2 file around a body given byte by byte.
std::vector<std::uint8_t> FileWithBody(const std::vector<std::uint8_t>& body, std::uint8_t compression = 0) {
    // Length and CRC stay zero, which the readers accept. That lets a test give any body without
    // working out either field.
    std::vector<std::uint8_t> file = Bytes({0x54, 0x42, 0x53, 0x44, 2, compression, 0, 0, 0, 0, 0, 0, 0, 0});
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

// A body of one Holder entry with the given members, then the value bytes.
std::vector<std::uint8_t> HolderBody(std::initializer_list<const char*> members,
                                     const std::vector<std::uint8_t>& values, std::int32_t poolCount = 0) {
    // Writes the parts in the order the reader takes them: type count, type name, member count and
    // names, pool count and texts, root value. The given values must follow in the order of the
    // member names, since a value carries no name of its own.
    ByteWriter out;
    out.WriteInt32(1);
    out.WriteString("T.Holder");
    out.WriteU8(static_cast<std::uint8_t>(members.size()));
    for (const char* member : members) out.WriteString(member);
    out.WriteInt32(poolCount);
    for (std::int32_t i = 0; i < poolCount; ++i) out.WriteString("p");
    // Tag 0 makes the root an object of the table's first entry, the Holder just written.
    out.WriteU8(0);
    out.Bytes().insert(out.Bytes().end(), values.begin(), values.end());
    return out.Bytes();
}

// An empty table and pool, then depth containers of one element each around a none.
std::vector<std::uint8_t> Nested(std::size_t depth, std::uint8_t open) {
    std::vector<std::uint8_t> bytes = Bytes({0, 0, 0, 0, 0, 0, 0, 0});
    // Five bytes a level: the opening tag and a 32-bit count of 1.
    for (std::size_t i = 0; i < depth; ++i) bytes.insert(bytes.end(), {open, 1, 0, 0, 0});
    // The innermost value. For dictionaries it is the innermost key, so depth 2 gives fd 1, fd 1,
    // ff, then one ff for the inner value and one for the outer.
    bytes.push_back(0xff);
    if (open == 0xfd) bytes.insert(bytes.end(), depth, 0xff);  // each dictionary's value
    return bytes;
}

// Error is a thrown BinaryFormatError, None an empty result without a throw, and Reads a result
// that holds something.
enum class Outcome { Error, None, Reads };

TEST(BinaryMalformed, EveryTruncationOfAValidFileFailsCleanly) {
    // The graph mixes derived and base objects, a dictionary, a nested Holder and enums as text.
    // The repeated "a" goes to the pool while "b" is written in place, so cuts fall in both forms
    // of text.
    Holder holder;
    holder.children = {std::make_shared<Derived>(), std::make_shared<Base>()};
    holder.scores = {{"k", 1}};
    holder.names = {"a", "a", "b"};
    holder.next = std::make_shared<Holder>();
    // Without compression a cut falls in the table, the pool or a value; with it, a cut past the
    // header falls in the zlib stream.
    for (const bool compress : {false, true}) {
        const BinaryWriteOptions options{.enumsAsStrings = true, .compress = compress};
        const auto file = BinarySerializer::Serialize(holder, &options).value();
        // The whole file must read first, otherwise the failures below would prove nothing about
        // the cut.
        ASSERT_TRUE(BinarySerializer::Deserialize<Holder>(file, Registry()));
        for (std::size_t size = 0; size < file.size(); ++size) {
            SCOPED_TRACE(testing::Message() << "compress " << compress << " size " << size);
            const std::span<const std::uint8_t> prefix(file.data(), size);
            // Below eight bytes the data does not count as this format at all, so both readers
            // return none. From eight on the magic is recognised and the missing rest is an error,
            // even where the cut is still inside the 14-byte header.
            if (size < 8) {
                EXPECT_EQ(BinarySerializer::Deserialize<Holder>(prefix, Registry()), nullptr);
                EXPECT_FALSE(BinarySerializer::Deserialize(prefix));
                continue;
            }
            EXPECT_THROW(BinarySerializer::Deserialize<Holder>(prefix, Registry()), BinaryFormatError);
            EXPECT_THROW(BinarySerializer::Deserialize(prefix), BinaryFormatError);
        }
    }
}

TEST(BinaryMalformed, BadCountsStreamsAndNesting) {
    // Gives the four bytes of a count as the format stores them, ready to be joined by cat.
    const auto i32 = [](std::int32_t v) {
        ByteWriter w;
        w.WriteInt32(v);
        return w.Bytes();
    };
    const auto cat = [](std::vector<std::vector<std::uint8_t>> parts) {
        std::vector<std::uint8_t> out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    // The length ff ff ff ff 07 holds seven bits a byte and decodes to 2147483647, with one byte
    // of text behind it. Five such bytes already cover 32 bits, so a sixth is refused. Pool index
    // 1 is out of range because a pool of one text has index 0 alone. The dropped member "gone"
    // shows that skipping a value checks its count too. Lists nested 200 deep read as a tree, but
    // give the typed reader none, as a list is no Holder.
    const struct {
        const char* what;
        std::vector<std::uint8_t> file;
        Outcome typed;
        Outcome untyped;
    } cases[] = {
        {"negative type count", FileWithBody(cat({i32(-1), i32(0), {0xff}})), Outcome::Error, Outcome::Error},
        {"type count past the data", FileWithBody(cat({i32(100), i32(0), {0xff}})), Outcome::Error,
         Outcome::Error},
        {"negative pool count", FileWithBody(cat({i32(0), i32(-1), {0xff}})), Outcome::Error, Outcome::Error},
        {"huge pool count", FileWithBody(cat({i32(0), i32(0x7fffffff), {0xff}})), Outcome::Error,
         Outcome::Error},
        {"huge list count", FileWithBody(HolderBody({"numbers"}, cat({{0xfc}, i32(0x7fffffff)}))),
         Outcome::Error, Outcome::Error},
        {"huge dictionary count",
         FileWithBody(HolderBody({"scores"}, cat({{0xfd}, i32(0x40000000), {0xff, 0xff}}))), Outcome::Error,
         Outcome::Error},
        {"huge count in a dropped member", FileWithBody(HolderBody({"gone"}, cat({{0xfc}, i32(0x7ffffff0)}))),
         Outcome::Error, Outcome::Error},
        {"huge string length", FileWithBody(HolderBody({"name"}, {0xfa, 0xff, 0xff, 0xff, 0xff, 0x07, 'x'})),
         Outcome::Error, Outcome::Error},
        {"string length of six bytes",
         FileWithBody(HolderBody({"name"}, {0xfa, 0x80, 0x80, 0x80, 0x80, 0x80, 0x01})), Outcome::Error,
         Outcome::Error},
        {"pool index out of range", FileWithBody(HolderBody({"name"}, {0xfb, 0x01}, 1)), Outcome::Error,
         Outcome::Error},
        {"negative list count", FileWithBody(HolderBody({"numbers"}, cat({{0xfc}, i32(-5)}))), Outcome::Reads,
         Outcome::Reads},
        {"negative dictionary count", FileWithBody(HolderBody({"scores"}, cat({{0xfd}, i32(-5)}))),
         Outcome::Reads, Outcome::Reads},
        {"corrupt zlib stream", FileWithBody({0x78, 0x9c, 0xde, 0xad, 0xbe, 0xef, 0x00}, 1), Outcome::Error,
         Outcome::Error},
        {"zlib stream that ends early", FileWithBody({0x78, 0x9c}, 1), Outcome::Error, Outcome::Error},
        {"lists nested past the limit", FileWithBody(Nested(100000, 0xfc)), Outcome::Error, Outcome::Error},
        {"dictionaries nested past the limit", FileWithBody(Nested(100000, 0xfd)), Outcome::Error,
         Outcome::Error},
        {"lists nested within the limit", FileWithBody(Nested(200, 0xfc)), Outcome::None, Outcome::Reads},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Catches BinaryFormatError alone, so an allocation failure or another exception escapes
        // and fails the test instead of passing as Error.
        const auto run = [](auto&& read) {
            try {
                return read() ? Outcome::Reads : Outcome::None;
            } catch (const BinaryFormatError&) {
                return Outcome::Error;
            }
        };
        EXPECT_EQ(run([&] { return BinarySerializer::Deserialize<Holder>(c.file, Registry()) != nullptr; }),
                  c.typed);
        EXPECT_EQ(run([&] { return BinarySerializer::Deserialize(c.file).has_value(); }), c.untyped);
    }
}

// The two collections stand back to back, so the second is found only if the first, with its count
// of -1, takes no bytes for elements. The list gives a warning and the dictionary gives none,
// hence the single text expected.
TEST(BinaryMalformed, NegativeCountsGiveEmptyCollectionsWithTheListWarning) {
    ByteWriter values;
    values.WriteU8(0xfc);
    values.WriteInt32(-1);
    values.WriteU8(0xfd);
    values.WriteInt32(-1);
    Warnings warnings;
    const auto read = BinarySerializer::Deserialize<Holder>(
        FileWithBody(HolderBody({"numbers", "scores"}, values.Bytes())), Registry(), &warnings.options);
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->numbers.empty());
    EXPECT_TRUE(read->scores.empty());
    EXPECT_EQ(warnings.texts, std::vector<std::string>{"Unable to instantiate array of type System.Int32"});
}

TEST(BinaryMalformed, ObjectsNestedPastTheLimitRaise) {
    // Holder.next chains: one object per level.
    std::vector<std::uint8_t> values;
    // Each zero byte is an object tag that opens one more Holder as the value of "next". With the
    // root written by HolderBody that makes 1001 objects inside each other, ended by a none.
    for (int i = 0; i < 1000; ++i) values.push_back(0);
    values.push_back(0xff);
    const auto file = FileWithBody(HolderBody({"next"}, values));
    EXPECT_THROW(BinarySerializer::Deserialize<Holder>(file, Registry()), BinaryFormatError);
    EXPECT_THROW(BinarySerializer::Deserialize(file), BinaryFormatError);
}

TEST(BinaryMalformed, InflationStopsAtTheBodyCap) {
    Items items;
    // One repeated letter compresses to a small fraction of its size, so the file is far below the
    // cap while its inflated body is above 100000 bytes.
    items.items = {std::string(100000, 'z')};
    const auto file = BinarySerializer::Serialize(items).value();
    BinaryReadOptions options;
    // Half of the text already exceeds this cap, so inflation must stop with an error. The cap of
    // 200000 further down leaves room for the text and the table.
    options.maxBodyBytes = 50000;
    EXPECT_THROW(BinarySerializer::Deserialize<Items>(file, Registry(), &options), BinaryFormatError);
    EXPECT_THROW(BinarySerializer::Deserialize(file, &options), BinaryFormatError);
    options.maxBodyBytes = 200000;
    EXPECT_EQ(BinarySerializer::Deserialize<Items>(file, Registry(), &options)->items, items.items);
    // A header length far above the real body only presizes; the stream decides.
    auto lying = file;
    // The low byte comes first, so the field now reads 0x7fffffff, or 2147483647. That is also far
    // above maxBodyBytes, and the file must still read: the cap applies to what is inflated and
    // not to this field.
    lying[6] = lying[7] = lying[8] = 0xff;
    lying[9] = 0x7f;
    EXPECT_EQ(BinarySerializer::Deserialize<Items>(lying, Registry(), &options)->items, items.items);
}

}  // namespace
}  // namespace Quillane::Player
