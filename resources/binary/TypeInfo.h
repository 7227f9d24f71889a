#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "resources/binary/Record.h"
#include "resources/binary/RecordIO.h"
#include "resources/binary/ValueType.h"

namespace Quillane::Player {

// One stored member of a record class: a public field or a read-write property.
struct MemberInfo {
    std::string name;
    bool isProperty = false;
    const ValueType* type = nullptr;
    // The ending of this member's warning texts ("in nextID"), made once per member.
    std::string context;
    // Hands the member's value of this record to a visitor.
    void (*visit)(const Record& record, ValueVisitor& visitor) = nullptr;
    // Reads one tagged value into the member; a value that does not fit leaves the
    // member as it was, with a warning.
    void (*read)(Record& record, ValueSource& source, const MemberInfo& member) = nullptr;
};

// The declaration of one record class: full type name, base, factory and members.
// Built once per class by RecordDeclaration and never changed afterwards.
class TypeInfo {
public:
    using Factory = std::shared_ptr<Record> (*)();

    TypeInfo(std::string fullName, const TypeInfo* base, Factory factory, std::vector<MemberInfo> ownMembers);
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    const std::string& FullName() const { return fullName_; }
    // The class's own name: the part after the last '.' or '+'.
    std::string ShortName() const;
    const TypeInfo* Base() const { return base_; }
    bool IsAbstract() const { return factory_ == nullptr; }
    // A new instance with the constructor's defaults; none for an abstract class.
    std::shared_ptr<Record> Create() const { return factory_ ? factory_() : nullptr; }
    // True when this class is the other one or derives from it.
    bool IsA(const TypeInfo& other) const;

    const std::vector<MemberInfo>& OwnMembers() const { return ownMembers_; }
    // Every stored member in the stored order: fields sorted by name, then properties
    // sorted by name, inherited ones included.
    const std::vector<const MemberInfo*>& StoredMembers() const { return stored_; }
    // Every stored member in the pre-pass order: fields, then properties, each group with
    // the class's own members first and then those of each base, nearest base first.
    const std::vector<const MemberInfo*>& PrePassMembers() const { return prePass_; }
    // A field of that name, else a property of that name, else none.
    const MemberInfo* FindMember(std::string_view name) const;

private:
    std::string fullName_;
    const TypeInfo* base_;
    Factory factory_;
    std::vector<MemberInfo> ownMembers_;
    std::vector<const MemberInfo*> stored_;
    std::vector<const MemberInfo*> prePass_;
};

// Presents a record to the writer.
class RecordWalk final : public ObjectWalk {
public:
    explicit RecordWalk(const Record& record) : record_(record), type_(record.GetType()) {}
    const void* Identity() const override { return &type_; }
    const std::string& TypeName() const override { return type_.FullName(); }
    std::size_t MemberCount() const override { return type_.StoredMembers().size(); }
    std::string_view MemberName(std::size_t index) const override {
        return type_.StoredMembers()[index]->name;
    }
    void VisitStoredOrder(ValueVisitor& visitor) const override;
    void VisitPrePassOrder(ValueVisitor& visitor) const override;

private:
    const Record& record_;
    const TypeInfo& type_;
};

}  // namespace Quillane::Player
