/*
 * Produces the file bytes in two walks over the same root: the first collects types and pooled
 * strings, the second writes the values that refer to them. The body is laid out as type table,
 * string pool, root value, and is then wrapped in the envelope.
 */
#include "resources/binary/BinaryWriter.h"

#include "resources/binary/BinaryBodyWriter.h"
#include "resources/binary/BinaryEnvelope.h"
#include "resources/binary/BinaryPrePass.h"
#include "resources/binary/ByteWriter.h"

namespace Quillane::Player {

std::optional<std::vector<std::uint8_t>> BinaryWriter::Write(const RootVisit& visitRoot,
                                                             const BinaryWriteOptions& options) {
    BinaryPrePass prePass(options.enumsAsStrings);
    visitRoot(prePass);
    if (prePass.TooManyTypes()) return std::nullopt;

    const std::vector<std::string> pool = prePass.Pool();
    ByteWriter body;
    body.WriteInt32(static_cast<std::int32_t>(prePass.Types().size()));
    // An entry's place in this list is the index the reader looks up by tag, so the order must
    // stay that of the pre-pass.
    for (const BinaryTypeEntry& entry : prePass.Types()) {
        body.WriteString(entry.typeName);
        body.WriteU8(static_cast<std::uint8_t>(entry.members.size()));
        for (const std::string& member : entry.members) body.WriteString(member);
    }
    body.WriteInt32(static_cast<std::int32_t>(pool.size()));
    for (const std::string& text : pool) body.WriteString(text);

    BinaryBodyWriter writer(body, prePass, pool, options.enumsAsStrings);
    // This walk must present the same graph as the first, since the table and pool are already
    // written.
    visitRoot(writer);
    return BinaryEnvelope::Wrap(body.Bytes(), options.compress);
}

}  // namespace Quillane::Player
