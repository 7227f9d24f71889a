#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "resources/binary/BinaryTypeEntry.h"
#include "resources/binary/ByteReader.h"

namespace Quillane::Player {

// The type table and string pool at the start of a body. Pool texts are views into the
// body, which outlives the table.
class BinaryTable {
public:
    // Reads both; none (after the warning) for a table of more than 127 types. A
    // negative or oversized count raises BinaryFormatError.
    static std::optional<BinaryTable> Read(ByteReader& reader, const std::function<void(std::string)>& warn);

    // Bytes of a pool index for a pool of count texts: 1 up to 255, 2 up to 65535, else 4.
    static int IndexWidth(std::size_t count) { return count <= 0xff ? 1 : count <= 0xffff ? 2 : 4; }

    const std::vector<BinaryTypeEntry>& Entries() const { return entries_; }
    std::size_t PoolSize() const { return pool_.size(); }
    // The pooled text of a 251 value, its index read at the pool's width.
    std::string_view ReadPooled(ByteReader& reader) const;
    void SkipPooled(ByteReader& reader) const {
        reader.Skip(static_cast<std::size_t>(IndexWidth(pool_.size())));
    }

private:
    std::vector<BinaryTypeEntry> entries_;
    std::vector<std::string_view> pool_;
};

}  // namespace Quillane::Player
