/*
 * Checks the cache's block cipher at two levels: the bare 256-bit block transform against
 * published answers, and the chained whole-message calls in both block sizes. Hex helpers turn
 * byte vectors into strings, so a mismatch prints readably. The message tests share one pass
 * phrase and one key, cut down with substr where a shorter one is needed. Fixed vectors pin the
 * output format, while the round trips cover lengths around the block edges. The last test covers
 * refusal, which shows as an empty optional.
 */
#include "resources/cache/CacheCipher.h"
#include "resources/cache/Rijndael256.h"

#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <optional>
#include <string>
#include <vector>

namespace Quillane::Player {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes two digits per byte, so an odd last digit is dropped: "0a1" gives the single byte 0x0A. A
// pair that does not start with a hex digit makes std::stoi throw, which fails the test.
Bytes FromHex(const std::string& hex) {
    Bytes bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

// Digits come out in lower case with the high half first, so 0xC6 becomes "c6". Expected strings
// have to be written the same way, as they are compared as text.
std::string ToHex(const Bytes& bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (std::uint8_t b : bytes) {
        hex.push_back(kDigits[b >> 4]);
        hex.push_back(kDigits[b & 15]);
    }
    return hex;
}

Bytes Text(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// The pass phrase starts the chaining and must be exactly one block long. It has 32 characters,
// which fits the 256-bit block; tests of the 128-bit block cut it to its first 16. The key is 32
// characters as well, and its prefixes serve as the 16- and 24-byte keys.
const std::string kPassPhrase = "ABCDEFGH-IJKLMNOP-QRSTUVWX-YZ234";
const std::string kKey = "0123456789abcdef0123456789abcdef";

// The designers' known answers for the 256-bit block: the zero block enciphered under the
// zero key, and that result enciphered again under the same key.
TEST(Rijndael256Test, KnownAnswers) {
    struct Case {
        std::size_t keyBytes;
        std::string first;
        std::string second;
    };
    const std::vector<Case> cases = {
        {32, "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3",
         "9843e807319c32ad1ea3935ef56a2ba96e4bf19c30e47d88a2b97cbbf2e159e7"},
        {24, "f927363ef5b3b4984a9eb9109844152ec167f08102644e3f9028070433df9f2a",
         "4e03389c68b2e3f623ad8f7f6bfc88613b86f334f4148029ae25f50db144b80c"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keyBytes);
        const Rijndael256 cipher(Bytes(c.keyBytes, 0));
        // The block is changed in place and carried through all four calls. The second encryption
        // therefore works on the first result, and two decryptions must lead back to zeros.
        Rijndael256::Block block{};
        cipher.EncryptBlock(block);
        EXPECT_EQ(ToHex(Bytes(block.begin(), block.end())), c.first);
        cipher.EncryptBlock(block);
        EXPECT_EQ(ToHex(Bytes(block.begin(), block.end())), c.second);
        cipher.DecryptBlock(block);
        cipher.DecryptBlock(block);
        EXPECT_EQ(block, Rijndael256::Block{});
    }
}

TEST(CacheCipherTest, MatchesTheMcryptVector) {
    // "hello" zero-padded to one block, chained from the pass phrase.
    const std::optional<Bytes> enciphered =
        CacheCipher::Encipher(Text("hello"), kPassPhrase, kKey, CipherStrength::Bits256);
    ASSERT_TRUE(enciphered);
    EXPECT_EQ(ToHex(*enciphered), "08ce987c44c804c08200c0e7462840cbbb4cf3f62d6678f1e0805ab637447190");
}

TEST(CacheCipherTest, TheSmallBlockIsAes) {
    // The standard's example block; a zero IV makes one CBC block plain ECB.
    const Bytes key = FromHex("000102030405060708090a0b0c0d0e0f");
    const std::optional<Bytes> enciphered =
        CacheCipher::Encipher(FromHex("00112233445566778899aabbccddeeff"), std::string(16, '\0'),
                              std::string(key.begin(), key.end()), CipherStrength::Bits128);
    ASSERT_TRUE(enciphered);
    EXPECT_EQ(ToHex(*enciphered), "69c4e0d86a7b0430d8cdb78070b4c55a");
}

TEST(CacheCipherTest, RoundTripsWithZeroPaddingToWholeBlocks) {
    for (CipherStrength strength : {CipherStrength::Bits256, CipherStrength::Bits128}) {
        const std::size_t block = CacheCipher::BlockSize(strength);
        const std::string passPhrase = kPassPhrase.substr(0, block);
        // Key length and block size are independent, so each of the three key lengths is tried
        // with both block sizes.
        for (std::size_t keyBytes : {16u, 24u, 32u}) {
            // The lengths sit on and beside the edges of both block sizes, plus zero and a longer
            // message.
            for (std::size_t length : {0u, 1u, 15u, 16u, 31u, 32u, 33u, 100u}) {
                SCOPED_TRACE(std::to_string(block) + "/" + std::to_string(keyBytes) + "/" +
                             std::to_string(length));
                Bytes plain(length);
                for (std::size_t i = 0; i < length; ++i) plain[i] = static_cast<std::uint8_t>(i * 7 + 1);
                const std::string key = kKey.substr(0, keyBytes);
                const std::optional<Bytes> enciphered =
                    CacheCipher::Encipher(plain, passPhrase, key, strength);
                ASSERT_TRUE(enciphered);
                // Rounds up to whole blocks. With a 32-byte block, 33 bytes give (33 + 31) / 32 *
                // 32 = 64, 32 bytes stay 32 with no extra padding block, and 0 bytes stay 0, which
                // still counts as success.
                EXPECT_EQ(enciphered->size(), (length + block - 1) / block * block);
                const std::optional<Bytes> deciphered =
                    CacheCipher::Decipher(*enciphered, passPhrase, key, strength);
                ASSERT_TRUE(deciphered);
                // Deciphering leaves the zero padding in place, so the result is compared with the
                // padded text. The original length can't be told from the output alone.
                Bytes padded = plain;
                padded.resize(enciphered->size(), 0);
                EXPECT_EQ(*deciphered, padded);
            }
        }
    }
}

TEST(CacheCipherTest, BlocksAreChained) {
    // Equal plain blocks encipher differently, and a damaged cipher block spoils its own
    // block and the same byte of the next one only.
    const Bytes plain(64, 0x41);
    Bytes enciphered = *CacheCipher::Encipher(plain, kPassPhrase, kKey, CipherStrength::Bits256);
    EXPECT_NE(Bytes(enciphered.begin(), enciphered.begin() + 32),
              Bytes(enciphered.begin() + 32, enciphered.end()));
    enciphered[5] ^= 0x01;
    const Bytes deciphered = *CacheCipher::Decipher(enciphered, kPassPhrase, kKey, CipherStrength::Bits256);
    EXPECT_NE(Bytes(deciphered.begin(), deciphered.begin() + 32), Bytes(plain.begin(), plain.begin() + 32));
    // The flipped byte 5 of the first block reappears at 32 + 5 = 37, where 0x41 becomes 0x40. The
    // other bytes of the second block must be unchanged.
    for (std::size_t i = 32; i < 64; ++i) EXPECT_EQ(deciphered[i], i == 37 ? (0x41 ^ 0x01) : 0x41) << i;
}

TEST(CacheCipherTest, UnusableInputGivesNone) {
    struct Case {
        const char* what;
        std::string passPhrase;
        std::string key;
        std::size_t dataBytes;
        CipherStrength strength;
    };
    // The data is one whole block in each case, so a refusal can only come from the key or the
    // pass phrase. In the last case a 32-byte pass phrase meets a 16-byte block.
    const std::vector<Case> cases = {
        {"empty key", kPassPhrase, "", 32, CipherStrength::Bits256},
        {"15-byte key", kPassPhrase, kKey.substr(0, 15), 32, CipherStrength::Bits256},
        {"33-byte key", kPassPhrase, kKey + "x", 32, CipherStrength::Bits256},
        {"short pass phrase", kPassPhrase.substr(0, 31), kKey, 32, CipherStrength::Bits256},
        {"long pass phrase", kPassPhrase + "5", kKey, 32, CipherStrength::Bits256},
        {"a block pass phrase of the other size", kPassPhrase, kKey, 16, CipherStrength::Bits128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Bytes data(c.dataBytes, 1);
        EXPECT_FALSE(CacheCipher::Encipher(data, c.passPhrase, c.key, c.strength));
        EXPECT_FALSE(CacheCipher::Decipher(data, c.passPhrase, c.key, c.strength));
    }
    // Deciphering needs whole blocks.
    EXPECT_FALSE(CacheCipher::Decipher(Bytes(33, 1), kPassPhrase, kKey, CipherStrength::Bits256));
    EXPECT_FALSE(
        CacheCipher::Decipher(Bytes(17, 1), kPassPhrase.substr(0, 16), kKey, CipherStrength::Bits128));
}

}  // namespace
}  // namespace Quillane::Player
