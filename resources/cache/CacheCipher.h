#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace Quillane::Player {

enum class CipherStrength {
    Bits128 = 0,  // 128-bit block (AES), key of 16, 24 or 32 bytes
    Bits256 = 1,  // Rijndael with a 256-bit block and a key of 16, 24 or 32 bytes
};

// The cipher of enciphered cache copies: Rijndael in CBC mode with zero padding. The key is
// the UTF-8 text of the file's customer key, the IV the UTF-8 pass phrase, which must be
// exactly one block long. Every failure (a key or pass phrase of the wrong length, input
// that is not whole blocks) gives none.
class CacheCipher {
public:
    using Bytes = std::vector<std::uint8_t>;

    // Pads with zero bytes to whole blocks; nothing is added to whole blocks.
    static std::optional<Bytes> Encipher(std::span<const std::uint8_t> data, std::string_view passPhrase,
                                         std::string_view key, CipherStrength strength);
    // Deciphers every block; the padding stays on, so the output is as long as the input.
    static std::optional<Bytes> Decipher(std::span<const std::uint8_t> data, std::string_view passPhrase,
                                         std::string_view key, CipherStrength strength);

    static std::size_t BlockSize(CipherStrength strength) {
        return strength == CipherStrength::Bits256 ? 32 : 16;
    }
};

}  // namespace Quillane::Player
