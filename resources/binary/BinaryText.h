#pragma once

#include <cstdint>
#include <string>

#include "resources/binary/BinaryFormatError.h"
#include "resources/binary/BinaryLimits.h"
#include "resources/binary/ValueType.h"

namespace Quillane::Player {

// Small pieces both walks of the writer and both readers share.
namespace BinaryText {

// The text an enumeration value is written as: its name, or its number when unnamed.
inline std::string EnumText(const EnumInfo& type, std::int32_t value) {
    const std::string* name = type.NameOf(value);
    return name ? *name : std::to_string(value);
}

[[noreturn]] inline void ThrowUnsupported(const char* typeFullName) {
    throw BinaryFormatError(std::string("BinarySerializer: unsupported type ") + typeFullName);
}

// Counts one level of nesting for as long as it lives; too deep raises.
class DepthGuard {
public:
    explicit DepthGuard(int& depth) : depth_(depth) {
        if (++depth_ > BinaryMaxDepth) {
            --depth_;
            throw BinaryFormatError("BinarySerializer: values nested deeper than " +
                                    std::to_string(BinaryMaxDepth));
        }
    }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;

private:
    int& depth_;
};

}  // namespace BinaryText

}  // namespace Quillane::Player
