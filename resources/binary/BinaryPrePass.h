#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "resources/binary/BinaryTypeEntry.h"
#include "resources/binary/RecordIO.h"
#include "resources/binary/TextIndex.h"

namespace Quillane::Player {

// The writer's first walk: gives object types their indices in first-encounter order
// and counts every text, so that texts seen twice or more go to the string pool.
class BinaryPrePass final : public ValueVisitor {
public:
    explicit BinaryPrePass(bool enumsAsStrings) : enumsAsStrings_(enumsAsStrings) {}

    // More than 127 object types were met; the table then stops growing.
    bool TooManyTypes() const { return tooManyTypes_; }
    const std::vector<BinaryTypeEntry>& Types() const { return types_; }
    // The type index of an object walk met by this pass.
    std::uint8_t TypeIndex(const ObjectWalk& object) const { return typeIndex_.at(object.Identity()); }
    // The texts counted at least twice, in order of first occurrence.
    std::vector<std::string> Pool() const;

    void Null() override {}
    void Int(std::int32_t) override {}
    void Float(float) override {}
    void String(std::string_view value) override { Count(value); }
    void Enum(const EnumInfo& type, std::int32_t value) override;
    void Unsupported(const char* typeFullName) override;
    void List(std::size_t) override {}
    void Dictionary(std::size_t) override {}
    void Object(const ObjectWalk& object) override;

private:
    void Count(std::string_view text);

    bool enumsAsStrings_;
    bool tooManyTypes_ = false;
    int depth_ = 0;
    std::vector<BinaryTypeEntry> types_;
    std::unordered_map<const void*, std::uint8_t> typeIndex_;
    TextMap<std::uint32_t> counts_;
    std::vector<const std::string*> firstSeen_;
};

}  // namespace Quillane::Player
