/*
 * Writes values as a tag byte followed by a payload, while an ObjectWalk calls back into this
 * visitor for its fields. Strings are looked up in the pool first and written as an index when
 * found, inline otherwise. The type indices and the pool must come from a pre-pass over the same
 * data, or the indices written here would not match.
 */
#include "resources/binary/BinaryBodyWriter.h"

#include <limits>

#include "resources/binary/BinaryTable.h"
#include "resources/binary/BinaryTag.h"
#include "resources/binary/BinaryText.h"

namespace Quillane::Player {

BinaryBodyWriter::BinaryBodyWriter(ByteWriter& out, const BinaryPrePass& prePass,
                                   const std::vector<std::string>& pool, bool enumsAsStrings)
    : out_(out),
      prePass_(prePass),
      enumsAsStrings_(enumsAsStrings),
      indexWidth_(BinaryTable::IndexWidth(pool.size())) {
    poolIndex_.reserve(pool.size());
    // emplace keeps the first index if the pool holds a text twice.
    for (std::uint32_t i = 0; i < pool.size(); ++i) poolIndex_.emplace(pool[i], i);
}

void BinaryBodyWriter::Null() {
    out_.WriteU8(TagNull);
}

void BinaryBodyWriter::Int(std::int32_t value) {
    out_.WriteU8(TagInt);
    out_.WriteInt32(value);
}

void BinaryBodyWriter::Float(float value) {
    out_.WriteU8(TagFloat);
    out_.WriteFloat(value);
}

void BinaryBodyWriter::String(std::string_view value) {
    const auto it = poolIndex_.find(value);
    if (it == poolIndex_.end()) {
        // Checked before the tag is written, so a refused string adds nothing to the output.
        if (value.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
            throw BinaryFormatError("BinarySerializer: string too long");
        out_.WriteU8(TagString);
        out_.WriteString(value);
        return;
    }
    out_.WriteU8(TagPooledString);
    // The narrowing casts rely on IndexWidth having picked a width that holds every pool index.
    switch (indexWidth_) {
        case 1: out_.WriteU8(static_cast<std::uint8_t>(it->second)); break;
        case 2: out_.WriteU16(static_cast<std::uint16_t>(it->second)); break;
        default: out_.WriteU32(it->second); break;
    }
}

void BinaryBodyWriter::Enum(const EnumInfo& type, std::int32_t value) {
    // Goes through String, so enum names can be pooled too.
    if (enumsAsStrings_)
        String(BinaryText::EnumText(type, value));
    else
        Int(value);
}

void BinaryBodyWriter::Unsupported(const char* typeFullName) {
    BinaryText::ThrowUnsupported(typeFullName);
}

void BinaryBodyWriter::WriteCount(std::size_t count) {
    if (count > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
        throw BinaryFormatError("BinarySerializer: collection too large");
    out_.WriteInt32(static_cast<std::int32_t>(count));
}

// Writes only the tag and count; the elements must follow as separate visits.
void BinaryBodyWriter::List(std::size_t count) {
    out_.WriteU8(TagList);
    WriteCount(count);
}

void BinaryBodyWriter::Dictionary(std::size_t count) {
    out_.WriteU8(TagDictionary);
    WriteCount(count);
}

void BinaryBodyWriter::Object(const ObjectWalk& object) {
    // Lives until the nested visit returns, so depth_ stays guarded across the whole object.
    const BinaryText::DepthGuard guard(depth_);
    // The type index takes the place of a tag here; no separate object tag is written.
    out_.WriteU8(prePass_.TypeIndex(object));
    object.VisitStoredOrder(*this);
}

}  // namespace Quillane::Player
