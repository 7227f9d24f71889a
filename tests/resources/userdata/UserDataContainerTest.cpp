/*
 * Pins down the byte format of UserDataContainer: a 12-byte header with the compressed length, the
 * plain length and a CRC, followed by deflated data. Fixed bytes guard the format itself, round
 * trips guard Pack against Unpack, and a table of damaged copies checks that Unpack answers none
 * whenever header and data disagree.
 */
#include "resources/userdata/UserDataContainer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Quillane::Player {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Overwrites four bytes low byte first, as the header stores its numbers: 35 becomes 23 00 00 00
// in hex.
void PutInt32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

TEST(UserDataContainerTest, PacksTheGoldenContainerOfX) {
    // The header states 3 compressed bytes and 1 plain byte, and three bytes follow the twelve of
    // the header.
    const Bytes golden = {0x03, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00,
                          0x4b, 0x36, 0xb2, 0xb7, 0x8b, 0x00, 0x00};
    EXPECT_EQ(UserDataContainer::Pack(BytesOf("X")), golden);
    EXPECT_EQ(UserDataContainer::Unpack(golden), BytesOf("X"));
}

TEST(UserDataContainerTest, EmptyDataHasPlainLengthZero) {
    const Bytes packed = UserDataContainer::Pack({});
    EXPECT_EQ(packed, (Bytes{0x02, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x03, 0x00}));
    const std::optional<Bytes> plain = UserDataContainer::Unpack(packed);
    // Empty data must unpack to an empty value, not to none, which means damage.
    ASSERT_TRUE(plain.has_value());
    EXPECT_TRUE(plain->empty());
}

TEST(UserDataContainerTest, RoundTripsAndIgnoresTrailingBytes) {
    Bytes large(200000);
    for (std::size_t i = 0; i < large.size(); ++i) large[i] = static_cast<std::uint8_t>((i * 7919) >> 5);
    for (const Bytes& plain : {BytesOf("hello, saved game"), large}) {
        Bytes packed = UserDataContainer::Pack(plain);
        // The compressed length in the header marks the end of the data, so an extra byte behind
        // it changes nothing.
        packed.push_back(0xAB);
        EXPECT_EQ(UserDataContainer::Unpack(packed), plain);
    }
}

TEST(UserDataContainerTest, DamagedOrInconsistentContainersGiveNone) {
    const Bytes good = UserDataContainer::Pack(BytesOf("a saved game, long enough to deflate"));
    const auto compressed = static_cast<std::uint32_t>(good.size() - 12);
    struct Case {
        const char* label;
        std::function<void(Bytes&)> damage;
    };
    // The text has 36 bytes, so plain lengths of 35 and 37 miss by one on either side. Deflate
    // expands at most 1032 to 1, which makes compressed * 1032 + 1 the smallest length that is
    // impossible from the header alone.
    const Case cases[] = {
        {"no bytes", [](Bytes& b) { b.clear(); }},
        {"header cut short", [](Bytes& b) { b.resize(11); }},
        {"header only", [](Bytes& b) { b.resize(12); }},
        {"compressed length past the end", [&](Bytes& b) { PutInt32(b, 0, compressed + 1); }},
        {"compressed length huge", [](Bytes& b) { PutInt32(b, 0, 0x7FFFFFFF); }},
        {"compressed length negative", [](Bytes& b) { PutInt32(b, 0, 0xFFFFFFFF); }},
        {"plain length negative", [](Bytes& b) { PutInt32(b, 4, 0x80000000); }},
        {"plain length huge", [](Bytes& b) { PutInt32(b, 4, 0x7FFFFFFF); }},
        {"plain length beyond what the deflated bytes hold",
         [&](Bytes& b) { PutInt32(b, 4, compressed * 1032 + 1); }},
        {"plain length one short: more output than room", [](Bytes& b) { PutInt32(b, 4, 35); }},
        {"plain length one long: zero-filled tail fails the CRC", [](Bytes& b) { PutInt32(b, 4, 37); }},
        {"CRC changed", [](Bytes& b) { b[8] ^= 0x01; }},
        {"deflated byte changed", [](Bytes& b) { b[14] ^= 0x10; }},
        {"deflated data cut short", [](Bytes& b) { PutInt32(b, 0, 4); }},
        {"not deflate data", [](Bytes& b) { b[12] = 0xFF; }},
    };
    // Without this check every case below could pass merely because the undamaged container failed
    // too.
    ASSERT_TRUE(UserDataContainer::Unpack(good).has_value());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        Bytes damaged = good;
        c.damage(damaged);
        EXPECT_FALSE(UserDataContainer::Unpack(damaged).has_value());
    }
}

}  // namespace
}  // namespace Quillane::Player
