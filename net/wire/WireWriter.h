#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace Quillane::Player::DramaApp {

using WireBytes = std::vector<std::uint8_t>;

// Appends MessagePack values to a byte buffer, every header and integer in its smallest
// form (non-negative integers in the unsigned forms).
class WireWriter {
public:
    explicit WireWriter(WireBytes& out) : out_(out) {}

    void WriteNil();
    void WriteBool(bool value);
    void WriteInt(std::int32_t value);
    void WriteString(std::string_view text);
    void WriteArrayHeader(std::uint32_t count);
    void WriteMapHeader(std::uint32_t count);

private:
    WireBytes& out_;
};

}  // namespace Quillane::Player::DramaApp
