#pragma once

#include <stdexcept>
#include <string>

namespace Quillane::Player {

// Raised for data the binary object format can not carry or read: truncated or
// malformed input, a rejected number type, an enumeration text that names no value.
class BinaryFormatError : public std::runtime_error {
public:
    explicit BinaryFormatError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Quillane::Player
