/*
 * The constructor expands the key once into 15 round keys, and each block is then transformed in
 * place with them. Encryption substitutes bytes, shifts rows, mixes columns and adds a round key;
 * decryption undoes these steps from the last round back to the first. Both directions only read
 * the round keys and the shared substitution tables, so one object can serve any number of blocks.
 */
#include "resources/cache/Rijndael256.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <stdexcept>

namespace Quillane::Player {
namespace {

// Doubles x in the field of 256 elements: a bit shifted out at the top is folded back in with
// 0x1B. So 0x57 gives 0xAE, and 0xAE gives 0x5C ^ 0x1B = 0x47.
constexpr std::uint8_t XTime(std::uint8_t x) {
    return static_cast<std::uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1B : 0x00));
}

// Shift-and-add multiplication with XOR as the addition: for each set bit of b the matching
// doubling of a goes into the product. 0x57 times 3 is 0x57 ^ 0xAE = 0xF9.
constexpr std::uint8_t Multiply(std::uint8_t a, std::uint8_t b) {
    std::uint8_t product = 0;
    while (b != 0) {
        if (b & 1) product ^= a;
        a = XTime(a);
        b = static_cast<std::uint8_t>(b >> 1);
    }
    return product;
}

// The substitution box and its inverse, derived from the field inverse and the affine map
// rather than typed in.
struct Boxes {
    std::array<std::uint8_t, 256> forward{};
    std::array<std::uint8_t, 256> inverse{};

    constexpr Boxes() {
        for (int x = 0; x < 256; ++x) {
            std::uint8_t inv = 0;
            // Searches for the y whose product with x is 1. Zero has no inverse, so the loop is
            // skipped and inv stays 0.
            for (int y = 1; y < 256 && x != 0; ++y) {
                if (Multiply(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y)) == 1) {
                    inv = static_cast<std::uint8_t>(y);
                    break;
                }
            }
            std::uint8_t s = 0x63;
            for (int bit = 0; bit < 8; ++bit) {
                // Each output bit is the XOR of five bits of inv, on top of the constant 0x63. For
                // x = 1, inv is 1 and bits 0 to 4 are set, so s = 0x63 ^ 0x1F = 0x7C.
                const int b = ((inv >> bit) ^ (inv >> ((bit + 4) % 8)) ^ (inv >> ((bit + 5) % 8)) ^
                               (inv >> ((bit + 6) % 8)) ^ (inv >> ((bit + 7) % 8))) &
                              1;
                s = static_cast<std::uint8_t>(s ^ (b << bit));
            }
            forward[static_cast<std::size_t>(x)] = s;
            // No two x give the same s, so this fills every entry of the inverse.
            inverse[s] = static_cast<std::uint8_t>(x);
        }
    }
};

const Boxes& Tables() {
    // One set of tables serves all keys; a local static is initialised once even if several
    // threads arrive together.
    static const Boxes boxes;
    return boxes;
}

// Row r moves left by this many columns in a 256-bit block.
constexpr std::array<std::size_t, 4> kShifts{0, 1, 3, 4};

template <class Box>
void SubBytes(Rijndael256::Block& block, const Box& box) {
    for (std::uint8_t& b : block) b = box[b];
}

// Byte (row, column) sits at 4 * column + row.
void ShiftRows(Rijndael256::Block& block, bool inverse) {
    constexpr std::size_t columns = Rijndael256::kBlockSize / 4;
    // Needed because a row's later columns read bytes that its earlier ones have already
    // overwritten.
    const Rijndael256::Block old = block;
    for (std::size_t row = 1; row < 4; ++row) {
        for (std::size_t column = 0; column < columns; ++column) {
            // In row 2 (shift 3), encryption fills column 6 from column (6 + 3) % 8 = 1, and the
            // inverse fills column 1 from (1 + 8 - 3) % 8 = 6. Adding columns first keeps the
            // unsigned difference from going below zero.
            const std::size_t from =
                inverse ? (column + columns - kShifts[row]) % columns : (column + kShifts[row]) % columns;
            block[4 * column + row] = old[4 * from + row];
        }
    }
}

void MixColumns(Rijndael256::Block& block) {
    for (std::size_t c = 0; c < Rijndael256::kBlockSize; c += 4) {
        const std::uint8_t a0 = block[c], a1 = block[c + 1], a2 = block[c + 2], a3 = block[c + 3];
        // With all folded in, the first line comes to 2*a0 ^ 3*a1 ^ a2 ^ a3 using a single
        // doubling; the others are the same, rotated. Four equal bytes come out unchanged.
        const std::uint8_t all = a0 ^ a1 ^ a2 ^ a3;
        block[c] = a0 ^ all ^ XTime(a0 ^ a1);
        block[c + 1] = a1 ^ all ^ XTime(a1 ^ a2);
        block[c + 2] = a2 ^ all ^ XTime(a2 ^ a3);
        block[c + 3] = a3 ^ all ^ XTime(a3 ^ a0);
    }
}

void InverseMixColumns(Rijndael256::Block& block) {
    for (std::size_t c = 0; c < Rijndael256::kBlockSize; c += 4) {
        const std::uint8_t a0 = block[c], a1 = block[c + 1], a2 = block[c + 2], a3 = block[c + 3];
        // The factors 14, 11, 13 and 9 form the inverse of the matrix in MixColumns, each row
        // being the one above rotated by a place.
        block[c] = Multiply(a0, 14) ^ Multiply(a1, 11) ^ Multiply(a2, 13) ^ Multiply(a3, 9);
        block[c + 1] = Multiply(a0, 9) ^ Multiply(a1, 14) ^ Multiply(a2, 11) ^ Multiply(a3, 13);
        block[c + 2] = Multiply(a0, 13) ^ Multiply(a1, 9) ^ Multiply(a2, 14) ^ Multiply(a3, 11);
        block[c + 3] = Multiply(a0, 11) ^ Multiply(a1, 13) ^ Multiply(a2, 9) ^ Multiply(a3, 14);
    }
}

}  // namespace

Rijndael256::Rijndael256(std::span<const std::uint8_t> key) {
    if (!IsKeyLength(key.size())) throw std::invalid_argument("Rijndael key must be 16, 24 or 32 bytes");
    const auto& box = Tables().forward;
    const std::size_t keyWords = key.size() / 4;
    // 8 * 15 = 120 words, which is exactly the 480 bytes of roundKeys_.
    const std::size_t totalWords = kColumns * (kRounds + 1);
    std::copy(key.begin(), key.end(), roundKeys_.begin());
    std::uint8_t roundConstant = 1;
    // The key itself forms the first words; each later word is the one keyWords back XORed with
    // the previous word, which is altered at certain positions.
    for (std::size_t i = keyWords; i < totalWords; ++i) {
        std::array<std::uint8_t, 4> word{roundKeys_[4 * (i - 1)], roundKeys_[4 * (i - 1) + 1],
                                         roundKeys_[4 * (i - 1) + 2], roundKeys_[4 * (i - 1) + 3]};
        if (i % keyWords == 0) {
            // Rotates the previous word by one byte while substituting, and puts the round
            // constant on its first byte.
            word = {static_cast<std::uint8_t>(box[word[1]] ^ roundConstant), box[word[2]], box[word[3]],
                    box[word[0]]};
            // A 16-byte key gets here 29 times (words 4 to 116), so the constant runs past 0x80
            // and continues with 0x1B.
            roundConstant = XTime(roundConstant);
        } else if (keyWords > 6 && i % keyWords == 4) {
            // Reached only with a 32-byte key, at words 12, 20, 28 and so on: a substitution
            // without rotation or constant.
            for (std::uint8_t& b : word) b = box[b];
        }
        for (std::size_t k = 0; k < 4; ++k)
            roundKeys_[4 * i + k] = roundKeys_[4 * (i - keyWords) + k] ^ word[k];
    }
}

Rijndael256::~Rijndael256() {
    // A plain fill just before destruction could be optimised away; this call is not.
    OPENSSL_cleanse(roundKeys_.data(), roundKeys_.size());
}

// The round must be 0 to 14. XOR undoes itself, so both directions use this method.
void Rijndael256::AddRoundKey(Block& block, int round) const {
    const std::size_t offset = static_cast<std::size_t>(round) * kBlockSize;
    for (std::size_t i = 0; i < kBlockSize; ++i) block[i] ^= roundKeys_[offset + i];
}

void Rijndael256::EncryptBlock(Block& block) const {
    const auto& box = Tables().forward;
    AddRoundKey(block, 0);
    for (int round = 1; round < kRounds; ++round) {
        SubBytes(block, box);
        ShiftRows(block, false);
        MixColumns(block);
        AddRoundKey(block, round);
    }
    // The last round leaves out MixColumns, which is why it stands outside the loop.
    SubBytes(block, box);
    ShiftRows(block, false);
    AddRoundKey(block, kRounds);
}

void Rijndael256::DecryptBlock(Block& block) const {
    const auto& box = Tables().inverse;
    AddRoundKey(block, kRounds);
    for (int round = kRounds - 1; round >= 1; --round) {
        ShiftRows(block, true);
        SubBytes(block, box);
        // The key must be added before the columns are unmixed, since the round keys are used just
        // as encryption used them. The two steps above could be swapped, as substitution doesn't
        // depend on a byte's position.
        AddRoundKey(block, round);
        InverseMixColumns(block);
    }
    ShiftRows(block, true);
    SubBytes(block, box);
    AddRoundKey(block, 0);
}

}  // namespace Quillane::Player
