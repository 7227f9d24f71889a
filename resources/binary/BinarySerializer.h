#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "resources/binary/BinaryEnvelope.h"
#include "resources/binary/BinaryOptions.h"
#include "resources/binary/BinaryRecordReader.h"
#include "resources/binary/BinaryValue.h"
#include "resources/binary/BinaryWriter.h"
#include "resources/binary/Record.h"
#include "resources/binary/RecordValues.h"
#include "resources/binary/TypeInfo.h"
#include "resources/binary/TypeRegistry.h"

namespace Quillane::Player {

// The binary object format: a self-describing file of records (or of plain values)
// that names every object's class and the members it stores. No state between calls.
class BinarySerializer {
public:
    static constexpr std::array<std::uint8_t, 4> Magic = BinaryEnvelope::Magic;
    static constexpr std::uint8_t FormatVersion = BinaryEnvelope::FormatVersion;

    // A record, or any storable value (a shared_ptr to a record, a list, a number ...).
    // None when the graph holds more than 127 object types; raises BinaryFormatError for
    // a member of a rejected number type.
    template <class T>
    static std::optional<std::vector<std::uint8_t>> Serialize(const T& value,
                                                              const BinaryWriteOptions* options = nullptr) {
        return BinaryWriter::Write([&value](ValueVisitor& visitor) { VisitRoot(visitor, value); },
                                   options ? *options : BinaryWriteOptions{});
    }
    // An untyped tree: maps whose first key is "$type" are objects, other maps dictionaries.
    static std::optional<std::vector<std::uint8_t>> Serialize(const BinaryValue& value,
                                                              const BinaryWriteOptions* options = nullptr);

    // The root record if the file holds one of type T (or derived); none otherwise.
    // Objects are made from the classes of registry (and options->createInstance).
    // Malformed data raises BinaryFormatError.
    template <class T>
    requires std::is_base_of_v<Record, T>
    static std::shared_ptr<T> Deserialize(std::span<const std::uint8_t> bytes, const TypeRegistry& registry,
                                          const BinaryReadOptions* options = nullptr) {
        return std::static_pointer_cast<T>(
            BinaryRecordReader::Read(bytes, T::StaticType(), registry, options));
    }
    // Any file as plain values; none when it is not a file of the format. Malformed data
    // raises BinaryFormatError.
    static std::optional<BinaryValue> Deserialize(std::span<const std::uint8_t> bytes,
                                                  const BinaryReadOptions* options = nullptr);

    static bool HasMagic(std::span<const std::uint8_t> bytes) { return BinaryEnvelope::HasMagic(bytes); }

private:
    template <class T>
    static void VisitRoot(ValueVisitor& visitor, const T& value) {
        if constexpr (std::is_base_of_v<Record, T>) {
            const RecordWalk walk(value);
            visitor.Object(walk);
        } else {
            VisitValue(visitor, value);
        }
    }
};

}  // namespace Quillane::Player
