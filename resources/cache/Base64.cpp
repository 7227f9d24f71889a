/*
 * Encodes bytes as Base64 text through OpenSSL, whose lengths are of type int.
 */
#include "resources/cache/Base64.h"

#include <openssl/evp.h>

#include <limits>
#include <stdexcept>

namespace Quillane::Player {

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    // The largest input allowed, 1,610,612,733 bytes, gives 2,147,483,644 characters, which still
    // fits an int.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() / 4 * 3)) {
        throw std::length_error("Base64 input too large");
    }
    // The extra character is for the terminating NUL that EVP_EncodeBlock writes but does not
    // count: 32 bytes need 45 characters here and leave 44.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                        static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(written));
    return text;
}

}  // namespace Quillane::Player
