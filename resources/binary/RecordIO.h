#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace Quillane::Player {

class EnumInfo;
class Record;
class TypeInfo;
class ValueVisitor;

// One object as the writer sees it: its type entry (name and member names in stored
// order) and its member values in the two orders the format needs. Records and the
// untyped trees of the pack tool both present themselves this way.
class ObjectWalk {
public:
    virtual ~ObjectWalk() = default;
    // Objects whose identities are equal share one type table entry.
    virtual const void* Identity() const = 0;
    virtual const std::string& TypeName() const = 0;
    virtual std::size_t MemberCount() const = 0;
    virtual std::string_view MemberName(std::size_t index) const = 0;
    // Values in the stored member order (the order of MemberName).
    virtual void VisitStoredOrder(ValueVisitor& visitor) const = 0;
    // Values in the order of the pre-pass that fixes type indices and the string pool:
    // fields before properties, own members before inherited ones.
    virtual void VisitPrePassOrder(ValueVisitor& visitor) const = 0;
};

// Receives the values of a graph, depth first. The writer's pre-pass and the body
// writer are the two implementations.
class ValueVisitor {
public:
    virtual ~ValueVisitor() = default;
    virtual void Null() = 0;
    virtual void Int(std::int32_t value) = 0;
    virtual void Float(float value) = 0;
    virtual void String(std::string_view value) = 0;
    virtual void Enum(const EnumInfo& type, std::int32_t value) = 0;
    // A member of a number type the format rejects; the serializer raises.
    virtual void Unsupported(const char* typeFullName) = 0;
    // The elements follow as count further visits.
    virtual void List(std::size_t count) = 0;
    // The pairs follow as key, value, key, value ...
    virtual void Dictionary(std::size_t count) = 0;
    virtual void Object(const ObjectWalk& object) = 0;
};

// The reader side: the serializer reads tags and payloads; the typed member code
// decides what a value becomes for the member's declared type.
class ValueSource {
public:
    virtual ~ValueSource() = default;
    virtual std::uint8_t ReadTag() = 0;
    virtual std::int32_t ReadInt32() = 0;
    virtual float ReadFloat() = 0;
    // The text of a string value whose tag (inline or pooled) was just read.
    virtual std::string ReadString(std::uint8_t tag) = 0;
    // True when the tag names an entry of the file's type table.
    virtual bool IsObjectTag(std::uint8_t tag) const = 0;
    // Reads an object whose tag was just read; none when it can not be made.
    virtual std::shared_ptr<Record> ReadObject(std::uint8_t tag) = 0;
    // Reads and drops the rest of a value whose tag was just read.
    virtual void SkipValue(std::uint8_t tag) = 0;
    // Reads and drops count whole values.
    virtual void SkipValues(std::int64_t count) = 0;
    // Largest element count the remaining bytes can hold (every value is at least a tag).
    virtual std::size_t RemainingCapacity() const = 0;
    virtual void Warn(std::string text) = 0;
};

}  // namespace Quillane::Player
