/*
 * Connects untyped BinaryValue trees to the shared writer and to the untyped reader, filling in
 * default options when the caller passes none.
 */
#include "resources/binary/BinarySerializer.h"

#include "resources/binary/BinaryValueReader.h"
#include "resources/binary/BinaryValueWalk.h"

namespace Quillane::Player {

std::optional<std::vector<std::uint8_t>> BinarySerializer::Serialize(const BinaryValue& value,
                                                                     const BinaryWriteOptions* options) {
    // Declared outside the lambda, so every visitor the writer passes in is served by the same
    // walk object.
    BinaryValueWalk walk;
    return BinaryWriter::Write([&](ValueVisitor& visitor) { walk.Visit(value, visitor); },
                               options ? *options : BinaryWriteOptions{});
}

std::optional<BinaryValue> BinarySerializer::Deserialize(std::span<const std::uint8_t> bytes,
                                                         const BinaryReadOptions* options) {
    // Only the size limit is passed on; createInstance and onWarning have no effect here.
    return BinaryValueReader::Read(bytes, options ? options->maxBodyBytes : BinaryReadOptions{}.maxBodyBytes);
}

}  // namespace Quillane::Player
