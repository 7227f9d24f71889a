#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "resources/binary/BinaryOptions.h"
#include "resources/binary/RecordIO.h"

namespace Quillane::Player {

// The writer core: walks the root value twice (pre-pass, then body) and wraps the body
// in a version-2 file. Records and untyped trees both come in as visits.
class BinaryWriter {
public:
    // visitRoot hands the root value to a visitor; it is called once per walk.
    using RootVisit = std::function<void(ValueVisitor&)>;

    // None when the graph holds more than 127 object types. Raises BinaryFormatError for
    // a rejected number type, a type with more than 255 members or nesting past the limit.
    static std::optional<std::vector<std::uint8_t>> Write(const RootVisit& visitRoot,
                                                          const BinaryWriteOptions& options);
};

}  // namespace Quillane::Player
