#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

namespace Quillane::Player {

class Record;

struct BinaryWriteOptions {
    // Write enumeration values as their names instead of their numbers.
    bool enumsAsStrings = false;
    // Compress the body with zlib.
    bool compress = true;
};

struct BinaryReadOptions {
    // Asked for an object whose type name names no known class; none drops the object.
    std::function<std::shared_ptr<Record>(const std::string& typeName)> createInstance;
    // Receives the reader's warnings; without it they are dropped.
    std::function<void(const std::string& text)> onWarning;
    // Largest body the reader inflates. The header's length is only a hint, so this
    // bounds what a hostile stream can make us allocate.
    std::size_t maxBodyBytes = std::size_t{256} << 20;
};

}  // namespace Quillane::Player
