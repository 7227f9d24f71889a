/*
 * Records are written to the binary form and read back, and parts of the written bytes are
 * compared with values spelled out by hand. The round trip alone would miss a mistake made alike
 * in writer and reader, which is why the type table and the header are also checked byte for byte.
 * Those two tests turn compression off, so that the body can be read at fixed offsets after the
 * 14-byte header. The header test also needs a sequential id source, as the record's id is part of
 * the body.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/IdSource.h"
#include "host/ScopedContext.h"
#include "host/SequentialIdSource.h"
#include "resources/binary/BinaryOptions.h"
#include "resources/binary/BinaryRecordReader.h"
#include "resources/binary/BinarySerializer.h"
#include "runtime/RuntimeRecords.h"
#include "runtime/commands/Scene2DCommands.h"
#include "runtime/commands/UiCommands.h"
#include "tests/runtime/RecordProbe.h"
#include "tests/runtime/RecordSamples.h"

namespace Quillane::Player {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

bool Contains(const Bytes& haystack, const Bytes& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

// Every concrete class, filled with values that differ from its defaults, comes back
// from the stored form with every member as it was, and stores to the same bytes again.
TEST(CommandRecordsRoundTripTest, EveryClassComesBackWithEveryMember) {
    for (const TypeInfo* type : RuntimeRecords().All()) {
        if (type->IsAbstract()) continue;
        SCOPED_TRACE(type->FullName());
        const std::shared_ptr<Record> original = type->Create();
        // Values unlike the defaults are needed here: a member lost on the way would come back as
        // its default and otherwise go unnoticed.
        Testing::SampleWriter().Fill(*original);

        const auto bytes = BinarySerializer::Serialize(*original);
        ASSERT_TRUE(bytes.has_value());
        std::vector<std::string> warnings;
        BinaryReadOptions options;
        // The reader can report trouble and still return a record, so warnings are gathered and
        // treated as failures.
        options.onWarning = [&](const std::string& text) { warnings.push_back(text); };
        const std::shared_ptr<Record> back =
            BinaryRecordReader::Read(*bytes, *type, RuntimeRecords(), &options);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(&back->GetType(), type);
        // The streamed message is evaluated only when the expectation fails, so front() is never
        // called on an empty list.
        EXPECT_TRUE(warnings.empty()) << warnings.front();
        for (const MemberInfo* member : type->StoredMembers())
            EXPECT_EQ(Testing::MemberText(*back, member->name), Testing::MemberText(*original, member->name))
                << member->name;
        // Comparing the bytes as well catches differences that the text form of the members
        // doesn't show.
        EXPECT_EQ(BinarySerializer::Serialize(*back), bytes);
    }
}

// The type table entries are what other writers' files carry: class name, member count
// and the member names in stored order, byte for byte.
TEST(CommandRecordsRoundTripTest, TypeTableEntriesMatchTheStoredForm) {
    // A default-made record and the type table entry its class must produce.
    struct Row {
        std::shared_ptr<Record> record;
        std::string entry;
    };
    // Each name follows its length in one byte: 0x2e is 46, the length of the first class name,
    // and 0x22 is 34, that of the second. The byte after the class name is the member count, 7 and
    // 6. The literals are split because a hex escape takes in every hex digit that follows: '\x06'
    // joined to 'anchor' would swallow the 'a'.
    const std::vector<Row> rows = {
        {std::make_shared<Commands::Scene2D::MoveCameraIDS>(),
         std::string("\x2e"
                     "Quillane.Player.Commands.Scene2D.MoveCameraIDS"
                     "\x07"
                     "\x06"
                     "anchor"
                     "\x06"
                     "easing"
                     "\x02"
                     "id"
                     "\x05"
                     "scale"
                     "\x09"
                     "startTime"
                     "\x08"
                     "targetID"
                     "\x04"
                     "time")},
        {std::make_shared<Commands::UI::Choice>(), std::string("\x22"
                                                               "Quillane.Player.Commands.UI.Choice"
                                                               "\x06"
                                                               "\x09"
                                                               "condition"
                                                               "\x02"
                                                               "id"
                                                               "\x06"
                                                               "nextID"
                                                               "\x09"
                                                               "startTime"
                                                               "\x0a"
                                                               "purchaseID"
                                                               "\x04"
                                                               "text")},
    };
    BinaryWriteOptions plain;
    plain.compress = false;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.record->GetType().FullName());
        const auto bytes = BinarySerializer::Serialize(*row.record, &plain);
        ASSERT_TRUE(bytes.has_value());
        // One type: the count 1, then the entry, right after the 14-byte header.
        const Bytes expected = BytesOf(std::string("\x01\x00\x00\x00", 4) + row.entry);
        // Stops the test when the output is too short, since the iterators below would otherwise
        // run past its end.
        ASSERT_GE(bytes->size(), 14 + expected.size());
        EXPECT_EQ(Bytes(bytes->begin() + 14, bytes->begin() + 14 + static_cast<long>(expected.size())),
                  expected);
    }
}

// The header of a whole file, with a deterministic id: magic, version 2, compression,
// the body's length and its CRC-32.
TEST(CommandRecordsRoundTripTest, HeaderOfAKnownFile) {
    Host::ScopedContext context;
    // A random id would change the body and with it the CRC, so the expected header could never be
    // a constant.
    Host::IdSource::Install(std::make_unique<Host::SequentialIdSource>());
    Commands::Scene2D::MoveCameraIDS command;
    command.targetID = "lighthouse";
    BinaryWriteOptions plain;
    plain.compress = false;
    const auto bytes = BinarySerializer::Serialize(command, &plain);
    ASSERT_TRUE(bytes.has_value());
    const Bytes header(bytes->begin(), bytes->begin() + 14);
    // 175 body bytes; the CRC was computed apart from this code, over a body built by hand.
    EXPECT_EQ(header,
              (Bytes{0x54, 0x42, 0x53, 0x44, 0x02, 0x00, 0xaf, 0x00, 0x00, 0x00, 0xdf, 0x16, 0xe1, 0xc1}));
    // The 0x0a before the text is its length, the 10 letters of 'lighthouse'.
    EXPECT_TRUE(Contains(*bytes, BytesOf("\xfa\x0alighthouse")));

    const auto zipped = BinarySerializer::Serialize(command);
    ASSERT_TRUE(zipped.has_value());
    EXPECT_EQ(Bytes(zipped->begin(), zipped->begin() + 6), (Bytes{0x54, 0x42, 0x53, 0x44, 0x02, 0x01}));
    // Length and CRC equal those of the uncompressed file, so both describe the body before
    // compression. A reader must unpack first and check afterwards.
    EXPECT_EQ(Bytes(zipped->begin() + 6, zipped->begin() + 14),
              Bytes(bytes->begin() + 6, bytes->begin() + 14));
}

}  // namespace
}  // namespace Quillane::Player
