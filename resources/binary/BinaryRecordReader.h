#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "resources/binary/BinaryOptions.h"
#include "resources/binary/BinaryTable.h"
#include "resources/binary/ByteReader.h"
#include "resources/binary/RecordIO.h"
#include "resources/binary/TypeInfo.h"
#include "resources/binary/TypeRegistry.h"

namespace Quillane::Player {

// The typed reader: fills records of known classes by member name. Each type table
// entry is matched with its class and members once, not once per object.
class BinaryRecordReader final : public ValueSource {
public:
    // The root object if it is an expected (or derived) one; none otherwise, with the
    // warnings of the format. Malformed data raises BinaryFormatError.
    static std::shared_ptr<Record> Read(std::span<const std::uint8_t> bytes, const TypeInfo& expected,
                                        const TypeRegistry& registry, const BinaryReadOptions* options);

    std::uint8_t ReadTag() override { return bytes_.ReadU8(); }
    std::int32_t ReadInt32() override { return bytes_.ReadInt32(); }
    float ReadFloat() override { return bytes_.ReadFloat(); }
    std::string ReadString(std::uint8_t tag) override;
    bool IsObjectTag(std::uint8_t tag) const override { return tag < entries_.size(); }
    std::shared_ptr<Record> ReadObject(std::uint8_t tag) override;
    void SkipValue(std::uint8_t tag) override;
    void SkipValues(std::int64_t count) override;
    std::size_t RemainingCapacity() const override { return bytes_.Remaining(); }
    void Warn(std::string text) override;

private:
    // A table entry with its members looked up in one class; a null member is dropped.
    struct Binding {
        const TypeInfo* type = nullptr;
        std::vector<const MemberInfo*> members;
    };
    struct Entry {
        const BinaryTypeEntry* entry = nullptr;
        Binding known;     // the registry's class of that name, if any
        Binding supplied;  // the class of the last object createInstance gave
    };

    BinaryRecordReader(std::span<const std::uint8_t> body, const TypeRegistry& registry,
                       const BinaryReadOptions* options);
    bool ReadTable();
    std::shared_ptr<Record> ReadRoot(const TypeInfo& expected);
    static void Bind(Binding& binding, const TypeInfo& type, const BinaryTypeEntry& entry);
    void Fill(Record& object, const Binding& binding);

    ByteReader bytes_;
    const TypeRegistry& registry_;
    const BinaryReadOptions* options_;
    std::optional<BinaryTable> table_;
    std::vector<Entry> entries_;
    int depth_ = 0;
};

}  // namespace Quillane::Player
