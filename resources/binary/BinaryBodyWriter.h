/*
 * Declares a visitor for one output: each callback appends to the same ByteWriter, so the order of
 * calls is the order of the bytes.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "resources/binary/BinaryPrePass.h"
#include "resources/binary/ByteWriter.h"
#include "resources/binary/RecordIO.h"
#include "resources/binary/TextIndex.h"

namespace Quillane::Player {

// The writer's second walk: writes the tagged values, with the type indices and the
// string pool that the pre-pass fixed.
class BinaryBodyWriter final : public ValueVisitor {
public:
    BinaryBodyWriter(ByteWriter& out, const BinaryPrePass& prePass, const std::vector<std::string>& pool,
                     bool enumsAsStrings);

    void Null() override;
    void Int(std::int32_t value) override;
    void Float(float value) override;
    void String(std::string_view value) override;
    void Enum(const EnumInfo& type, std::int32_t value) override;
    void Unsupported(const char* typeFullName) override;
    void List(std::size_t count) override;
    void Dictionary(std::size_t count) override;
    void Object(const ObjectWalk& object) override;

private:
    void WriteCount(std::size_t count);

    // Held by reference, as is the pre-pass, so both must outlive this writer.
    ByteWriter& out_;
    const BinaryPrePass& prePass_;
    bool enumsAsStrings_;
    // Bytes per pool index, fixed from the pool's size at construction so that each index has the
    // same width.
    int indexWidth_;
    // Shared by nested Object calls through their guards.
    int depth_ = 0;
    TextMap<std::uint32_t> poolIndex_;
};

}  // namespace Quillane::Player
