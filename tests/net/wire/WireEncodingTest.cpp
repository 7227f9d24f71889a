/*
 * Pins the exact bytes the encoder writes for integers, strings, lists and empty members. Two
 * small probe records keep the value under test at a known offset, so the expected hex can be
 * written by hand. Several tests also decode the bytes again, which ties the encoder and the
 * decoder to the same forms.
 */
#include "net/api/StartupApi.h"
#include "tests/net/wire/WireTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace Quillane::Player::DramaApp {
namespace {

using Testing::Hex;

// Written as an array of one slot, so the output is 91 followed directly by the integer.
struct IntProbe {
    std::int32_t value = 0;
    static constexpr auto WireMembers() { return WireArray(WireSlot(&IntProbe::value)); }
};

// Written as a map with one-letter keys, so the text value begins at offset 3, after 82 a1 74.
struct TextProbe {
    String text;
    List<String> list;
    static constexpr auto WireMembers() {
        return WireMap(WireKey("t", &TextProbe::text), WireKey("l", &TextProbe::list));
    }
};

TEST(WireEncodingTest, IntegersTakeTheirSmallestFormUnsignedWhenNonNegative) {
    struct Row {
        std::int32_t value;
        const char* hex;
    };
    // The rows sit on both sides of the points where the form changes. For example, 127 is the
    // last value in one byte and 128 needs cc 80, while -32 is e0 and -33 becomes d0 df, because
    // 256 - 33 = 223 = df.
    const Row rows[] = {
        {0, "00"},
        {127, "7f"},
        {128, "cc 80"},
        {200, "cc c8"},
        {255, "cc ff"},
        {256, "cd 0100"},
        {65535, "cd ffff"},
        {65536, "ce 00010000"},
        {std::numeric_limits<std::int32_t>::max(), "ce 7fffffff"},
        {-1, "ff"},
        {-32, "e0"},
        {-33, "d0 df"},
        {-40, "d0 d8"},
        {-128, "d0 80"},
        {-129, "d1 ff7f"},
        {-32768, "d1 8000"},
        {-32769, "d2 ffff7fff"},
        {std::numeric_limits<std::int32_t>::min(), "d2 80000000"},
    };
    for (const Row& row : rows) {
        const WireBytes bytes = WireEncoder::Encode(IntProbe{row.value});
        EXPECT_EQ(bytes, Hex(std::string("91 ") + row.hex)) << row.value;
        const WireDecoded<IntProbe> back = WireDecoder::Decode<IntProbe>(bytes);
        ASSERT_TRUE(back.ok) << row.value;
        EXPECT_EQ(back.record->value, row.value);
    }
}

TEST(WireEncodingTest, StringHeadersGrowWithTheLength) {
    struct Row {
        std::size_t length;
        const char* header;
    };
    // Up to 31 bytes the length sits inside the header byte. From 32, 256 and 65536 on it takes
    // one, two and four bytes of its own.
    const Row rows[] = {{0, "a0"},      {31, "bf"},       {32, "d9 20"},
                        {255, "d9 ff"}, {256, "da 0100"}, {65536, "db 00010000"}};
    for (const Row& row : rows) {
        TextProbe probe;
        probe.text = std::string(row.length, 'q');
        const WireBytes bytes = WireEncoder::Encode(probe);
        const WireBytes header = Hex(row.header);
        // Guards the iterator range below. Even an empty text leaves three bytes before the header
        // and three after it, a1 6c c0 for the unset list.
        ASSERT_GT(bytes.size(), 4 + header.size());
        EXPECT_EQ(
            WireBytes(bytes.begin() + 3, bytes.begin() + 3 + static_cast<std::ptrdiff_t>(header.size())),
            header)
            << row.length;
        const WireDecoded<TextProbe> back = WireDecoder::Decode<TextProbe>(bytes);
        ASSERT_TRUE(back.ok);
        EXPECT_EQ(back.record->text, probe.text);
    }
}

TEST(WireEncodingTest, NullAndEmptyListsStayApart) {
    TextProbe probe;
    // c0 is nil and 90 an empty array; within a list, c0 is a null string and a0 an empty one. The
    // decoder has to keep these four apart too, as the last check shows.
    EXPECT_EQ(WireEncoder::Encode(probe), Hex("82 a174 c0 a16c c0"));
    probe.list = std::vector<String>{};
    EXPECT_EQ(WireEncoder::Encode(probe), Hex("82 a174 c0 a16c 90"));
    probe.list = std::vector<String>{std::nullopt, std::string("")};
    EXPECT_EQ(WireEncoder::Encode(probe), Hex("82 a174 c0 a16c 92 c0 a0"));
    EXPECT_EQ(Testing::DecodedJson<TextProbe>(WireEncoder::Encode(probe)), R"({"t":null,"l":[null,""]})");
}

TEST(WireEncodingTest, EveryMemberIsWrittenEvenWhenEmpty) {
    EXPECT_EQ(
        Testing::EncodedJson(StartupResponse{}),
        R"({"010001":null,"010004":null,"020004":null,"020001":null,"010005":null,"010006":null,)"
        R"("013003":null,"010007":null,"070001":null,"060001":null,"060002":null,"050001":null,"011002":null})");
    // The empty list is this record's built default, while its unset strings are written as null.
    EXPECT_EQ(Testing::EncodedJson(PromotedApp{}),
              R"({"url":null,"image":null,"package_name":null,"weight":0,"at":[]})");
}

}  // namespace
}  // namespace Quillane::Player::DramaApp
