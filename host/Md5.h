#pragma once

#include <string>
#include <string_view>

namespace Quillane::Host {

// The MD5 digest of bytes as 32 lower-case hexadecimal digits. MD5 serves here as a file
// checksum and a name derivation, never as protection against a forger.
std::string Md5Hex(std::string_view bytes);

}  // namespace Quillane::Host
