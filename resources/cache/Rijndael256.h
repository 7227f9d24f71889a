#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace Quillane::Player {

// Rijndael with a 256-bit block (not AES, whose block is 128 bits) and a key of 128, 192
// or 256 bits: 14 rounds, row shifts 0, 1, 3 and 4. One block at a time; the chaining
// mode is the caller's. The round keys are wiped when the object goes.
class Rijndael256 {
public:
    static constexpr std::size_t kBlockSize = 32;
    using Block = std::array<std::uint8_t, kBlockSize>;

    static bool IsKeyLength(std::size_t bytes) { return bytes == 16 || bytes == 24 || bytes == 32; }

    // Throws std::invalid_argument for a key of another length.
    explicit Rijndael256(std::span<const std::uint8_t> key);
    ~Rijndael256();
    Rijndael256(const Rijndael256&) = delete;
    Rijndael256& operator=(const Rijndael256&) = delete;

    void EncryptBlock(Block& block) const;
    void DecryptBlock(Block& block) const;

private:
    static constexpr int kRounds = 14;
    static constexpr std::size_t kColumns = kBlockSize / 4;

    void AddRoundKey(Block& block, int round) const;

    // Round r's key, column by column, four row bytes per column.
    std::array<std::uint8_t, kBlockSize*(kRounds + 1)> roundKeys_{};
};

}  // namespace Quillane::Player
