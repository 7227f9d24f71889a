/*
 * Enciphers and deciphers whole buffers in CBC mode, with the pass phrase as the first chaining
 * block. Both public methods check the lengths through Usable and bring only whole blocks to Run,
 * which picks the hand-chained 256-bit cipher or OpenSSL's AES. The helpers below rely on those
 * checks and do not repeat them. Padding is handled here and not by either cipher, and its removal
 * is left to the caller.
 */
#include "resources/cache/CacheCipher.h"

#include "resources/cache/Rijndael256.h"

#include <openssl/evp.h>

#include <algorithm>
#include <limits>
#include <memory>

namespace Quillane::Player {
namespace {

std::span<const std::uint8_t> AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

bool Usable(std::string_view passPhrase, std::string_view key, CipherStrength strength) {
    // Chain256 copies the pass phrase into a fixed block and OpenSSL reads a whole IV from it, so
    // another length would run past a buffer. Sizes count bytes, not characters.
    return passPhrase.size() == CacheCipher::BlockSize(strength) && Rijndael256::IsKeyLength(key.size());
}

// 256-bit blocks: our own Rijndael, chained by hand.
CacheCipher::Bytes Chain256(std::span<const std::uint8_t> data, std::string_view passPhrase,
                            std::string_view key, bool encipher) {
    const Rijndael256 cipher(AsBytes(key));
    Rijndael256::Block previous{};
    std::copy(passPhrase.begin(), passPhrase.end(), previous.begin());
    CacheCipher::Bytes out(data.size());
    for (std::size_t offset = 0; offset < data.size(); offset += Rijndael256::kBlockSize) {
        Rijndael256::Block block{};
        // Reads a full block each time, so data must be whole blocks; a shorter last one would be
        // read past its end.
        std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(offset), block.size(), block.begin());
        if (encipher) {
            // Each block is mixed with the enciphered block before it, the first with the pass
            // phrase, so equal plain blocks do not come out equal merely for being equal.
            for (std::size_t i = 0; i < block.size(); ++i) block[i] ^= previous[i];
            cipher.EncryptBlock(block);
            previous = block;
        } else {
            // The block is deciphered in place, but the next round chains on its enciphered form,
            // so that is saved first.
            const Rijndael256::Block enciphered = block;
            cipher.DecryptBlock(block);
            for (std::size_t i = 0; i < block.size(); ++i) block[i] ^= previous[i];
            previous = enciphered;
        }
        std::copy(block.begin(), block.end(), out.begin() + static_cast<std::ptrdiff_t>(offset));
    }
    return out;
}

struct CipherContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

// 128-bit blocks are AES; OpenSSL's is used, without its own padding.
std::optional<CacheCipher::Bytes> Chain128(std::span<const std::uint8_t> data, std::string_view passPhrase,
                                           std::string_view key, bool encipher) {
    // Usable has limited the key lengths, so the last case stands for 32 bytes.
    const EVP_CIPHER* kind = key.size() == 16   ? EVP_aes_128_cbc()
                             : key.size() == 24 ? EVP_aes_192_cbc()
                                                : EVP_aes_256_cbc();
    if (data.size() > static_cast<std::size_t>(std::numeric_limits<int>::max())) return std::nullopt;
    std::unique_ptr<EVP_CIPHER_CTX, CipherContextDeleter> context(EVP_CIPHER_CTX_new());
    // OpenSSL pads by default: it would add a block when enciphering, and look for its own padding
    // when deciphering and fail on zero-padded data. It is switched off before any data goes in.
    if (!context ||
        EVP_CipherInit_ex(context.get(), kind, nullptr, AsBytes(key).data(), AsBytes(passPhrase).data(),
                          encipher ? 1 : 0) != 1 ||
        EVP_CIPHER_CTX_set_padding(context.get(), 0) != 1) {
        return std::nullopt;
    }
    // One block of room beyond the input, as EVP_CipherUpdate may ask for; the buffer is cut to
    // the written length at the end.
    CacheCipher::Bytes out(data.size() + 16);
    int written = 0;
    int finished = 0;
    if (EVP_CipherUpdate(context.get(), out.data(), &written, data.data(), static_cast<int>(data.size())) !=
            1 ||
        EVP_CipherFinal_ex(context.get(), out.data() + written, &finished) != 1) {
        return std::nullopt;
    }
    out.resize(static_cast<std::size_t>(written) + static_cast<std::size_t>(finished));
    return out;
}

std::optional<CacheCipher::Bytes> Run(std::span<const std::uint8_t> data, std::string_view passPhrase,
                                      std::string_view key, CipherStrength strength, bool encipher) {
    if (strength == CipherStrength::Bits256) return Chain256(data, passPhrase, key, encipher);
    return Chain128(data, passPhrase, key, encipher);
}

}  // namespace

std::optional<CacheCipher::Bytes> CacheCipher::Encipher(std::span<const std::uint8_t> data,
                                                        std::string_view passPhrase, std::string_view key,
                                                        CipherStrength strength) {
    if (!Usable(passPhrase, key, strength)) return std::nullopt;
    const std::size_t block = BlockSize(strength);
    Bytes padded(data.begin(), data.end());
    // Rounds up to whole blocks: with 32-byte blocks, 33 bytes become 64, while 64 stay 64 and 0
    // stay 0. The original length is not recorded, so a reader needs another way to find it.
    padded.resize((data.size() + block - 1) / block * block, 0);
    return Run(padded, passPhrase, key, strength, true);
}

std::optional<CacheCipher::Bytes> CacheCipher::Decipher(std::span<const std::uint8_t> data,
                                                        std::string_view passPhrase, std::string_view key,
                                                        CipherStrength strength) {
    // Enciphered data is always whole blocks, so any other length, such as that of a truncated
    // copy, is turned away before the block loop.
    if (!Usable(passPhrase, key, strength) || data.size() % BlockSize(strength) != 0) return std::nullopt;
    return Run(data, passPhrase, key, strength, false);
}

}  // namespace Quillane::Player
