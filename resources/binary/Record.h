#pragma once

namespace Quillane::Player {

class TypeInfo;

// Base of every class the binary object format can store. The declaration of each class
// (its full type name, base and members) is its TypeInfo; see RecordDeclaration.h.
class Record {
public:
    virtual ~Record() = default;
    virtual const TypeInfo& GetType() const = 0;

protected:
    Record() = default;
    Record(const Record&) = default;
    Record& operator=(const Record&) = default;
};

}  // namespace Quillane::Player

// Inside a concrete record class: declares its TypeInfo and reports it as the runtime type.
#define QUILLANE_RECORD()                                          \
public:                                                            \
    static const ::Quillane::Player::TypeInfo& StaticType();       \
    const ::Quillane::Player::TypeInfo& GetType() const override { \
        return StaticType();                                       \
    }

// Inside an abstract record class: declares its TypeInfo only, so it has no factory.
#define QUILLANE_ABSTRACT_RECORD() \
public:                            \
    static const ::Quillane::Player::TypeInfo& StaticType();
