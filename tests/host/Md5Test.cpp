#include "host/Md5.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace Quillane::Host {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

TEST(Md5Test, KnownDigests) {
    EXPECT_EQ(Md5::Hex(Bytes{}), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Md5::Hex(BytesOf("abc")), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Md5Test, OnlyThirtyTwoHexDigitsAreADigest) {
    struct Case {
        std::string text;
        bool digest;
    };
    const std::vector<Case> cases = {
        {"900150983cd24fb0d6963f7d28e17f72", true},
        {"900150983CD24FB0D6963F7D28E17F72", true},
        {"900150983cd24fb0d6963f7d28e17f7", false},
        {"900150983cd24fb0d6963f7d28e17f722", false},
        {"../x", false},
        {"", false},
        {"900150983cd24fb0d6963f7d28e17f7g", false},
        {"900150983cd24fb0d6963f7d28e17f/.", false},
        {std::string("900150983cd24fb0d6963f7d28e17f7\0", 32), false},
    };
    for (const Case& c : cases) EXPECT_EQ(Md5::IsHexDigest(c.text), c.digest) << c.text;
}

TEST(Md5Test, DigestsCompareWithoutLetterCase) {
    EXPECT_TRUE(Md5::SameHex("900150983cd24fb0d6963f7d28e17f72", "900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_FALSE(Md5::SameHex("900150983cd24fb0d6963f7d28e17f72", "900150983cd24fb0d6963f7d28e17f73"));
    EXPECT_FALSE(Md5::SameHex("xyz", "XYZ"));
    EXPECT_FALSE(Md5::SameHex("", ""));
}

TEST(Md5Test, FindsThePlainLengthUnderZeroPadding) {
    struct Case {
        Bytes content;  // the plain data
        std::size_t padding;
        std::optional<std::size_t> found;
    };
    Bytes endsInZeros = BytesOf("data");
    endsInZeros.insert(endsInZeros.end(), 3, 0);
    const std::vector<Case> cases = {
        {BytesOf("hello"), 27, 5u},  {BytesOf("hello"), 0, 5u},
        {endsInZeros, 10, 7u},        // its own zeros are part of it
        {Bytes(3, 0), 29, 3u},        // all zeros
        {Bytes{}, 32, std::nullopt},  // more padding than allowed
    };
    for (const Case& c : cases) {
        Bytes padded = c.content;
        padded.insert(padded.end(), c.padding, 0);
        EXPECT_EQ(Md5::LengthMatching(padded, Md5::Hex(c.content), 31), c.found) << c.content.size();
    }
    EXPECT_FALSE(Md5::LengthMatching(BytesOf("hello"), Md5::Hex(BytesOf("world")), 31));
    EXPECT_FALSE(Md5::LengthMatching(BytesOf("hello"), "not a digest", 31));
}

}  // namespace
}  // namespace Quillane::Host
