/*
 * Computes MD5 digests through OpenSSL's EVP interface, converts them to and from hex, and finds
 * where zero padding starts in data of known digest. Hashing runs NewContext, Update and Final in
 * that order, and a failure of the library in any of them throws std::runtime_error. Text that is
 * not a digest is no error: it gives false or none.
 */
#include "host/Md5.h"

#include "host/AsciiText.h"

#include <openssl/evp.h>

#include <memory>
#include <stdexcept>

namespace Quillane::Host {
namespace {

struct ContextDeleter {
    void operator()(EVP_MD_CTX* context) const { EVP_MD_CTX_free(context); }
};
using DigestContext = std::unique_ptr<EVP_MD_CTX, ContextDeleter>;

DigestContext NewContext() {
    DigestContext context(EVP_MD_CTX_new());
    // Initialising can fail even with a context in hand, for example where OpenSSL is set up to
    // refuse MD5.
    if (!context || EVP_DigestInit_ex(context.get(), EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("MD5 is not available");
    }
    return context;
}

void Update(EVP_MD_CTX* context, std::span<const std::uint8_t> bytes) {
    // An empty span may have a null data pointer, so it is skipped; the digest is then that of the
    // bytes fed in before.
    if (!bytes.empty() && EVP_DigestUpdate(context, bytes.data(), bytes.size()) != 1) {
        throw std::runtime_error("MD5 update failed");
    }
}

// Ends the computation: the context takes no more bytes afterwards, which is why LengthMatching
// finishes copies and keeps its prefix context open.
Md5::Digest Final(EVP_MD_CTX* context) {
    Md5::Digest digest{};
    unsigned int size = 0;
    if (EVP_DigestFinal_ex(context, digest.data(), &size) != 1 || size != digest.size()) {
        throw std::runtime_error("MD5 final failed");
    }
    return digest;
}

// The digest a hex text names, or none when it is not one.
std::optional<Md5::Digest> ParseHex(std::string_view hex) {
    // Guarantees 32 valid digits, so the indexing below stays in range and no digit value is
    // negative.
    if (!Md5::IsHexDigest(hex)) return std::nullopt;
    Md5::Digest digest{};
    for (std::size_t i = 0; i < digest.size(); ++i) {
        // Two digits make a byte, high one first: "a7" is 10 * 16 + 7 = 167.
        digest[i] = static_cast<std::uint8_t>(HexDigitValue(hex[2 * i]) * 16 + HexDigitValue(hex[2 * i + 1]));
    }
    return digest;
}

}  // namespace

Md5::Digest Md5::Of(std::span<const std::uint8_t> bytes) {
    DigestContext context = NewContext();
    Update(context.get(), bytes);
    return Final(context.get());
}

Md5::Digest Md5::Of(std::string_view text) {
    return Of(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

std::string Md5::Hex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    const Digest digest = Of(bytes);
    std::string hex;
    hex.reserve(2 * digest.size());
    for (std::uint8_t b : digest) {
        hex.push_back(kDigits[b >> 4]);
        hex.push_back(kDigits[b & 0x0F]);
    }
    return hex;
}

std::string Md5::Hex(std::string_view text) {
    return Hex(
        std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

bool Md5::IsHexDigest(std::string_view text) {
    if (text.size() != 32) return false;
    for (char c : text) {
        if (HexDigitValue(c) < 0) return false;
    }
    return true;
}

bool Md5::SameHex(std::string_view a, std::string_view b) {
    const std::optional<Digest> left = ParseHex(a);
    const std::optional<Digest> right = ParseHex(b);
    // Two texts that are not digests never match, even when they are equal.
    return left && right && *left == *right;
}

std::optional<std::size_t> Md5::LengthMatching(std::span<const std::uint8_t> bytes, std::string_view hex,
                                               std::size_t maxTrailingZeros) {
    const std::optional<Digest> wanted = ParseHex(hex);
    if (!wanted) return std::nullopt;
    // Counted from the end and capped by both the limit and the size, so the subtraction below can
    // not wrap.
    std::size_t zeros = 0;
    while (zeros < maxTrailingZeros && zeros < bytes.size() && bytes[bytes.size() - 1 - zeros] == 0) ++zeros;
    // The shared prefix is hashed once; each candidate length finishes a copy of that state.
    const std::size_t common = bytes.size() - zeros;
    DigestContext prefix = NewContext();
    Update(prefix.get(), bytes.first(common));
    // Tries the longest length first and ends after extra = 0. Ten bytes ending in three zeros,
    // with a limit of 2, give common = 8 and the lengths 10, 9 and 8.
    for (std::size_t extra = zeros + 1; extra-- > 0;) {
        DigestContext candidate(EVP_MD_CTX_new());
        if (!candidate || EVP_MD_CTX_copy_ex(candidate.get(), prefix.get()) != 1) {
            throw std::runtime_error("MD5 copy failed");
        }
        Update(candidate.get(), bytes.subspan(common, extra));
        if (Final(candidate.get()) == *wanted) return common + extra;
    }
    return std::nullopt;
}

}  // namespace Quillane::Host
