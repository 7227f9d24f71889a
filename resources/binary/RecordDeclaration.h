#pragma once

// The one declaration of a record class, from which the serializer, the loader and the
// tests work. In the class: QUILLANE_RECORD() (or QUILLANE_ABSTRACT_RECORD()). In its
// source file:
//
//   const TypeInfo& Jump::StaticType() {
//       static const TypeInfo type = RecordDeclaration<Jump, Command>("Quillane.Player.Commands.Jump")
//                                        .Field<&Jump::nextID>("nextID")
//                                        .Build();
//       return type;
//   }

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "resources/binary/RecordValues.h"
#include "resources/binary/TypeInfo.h"

namespace Quillane::Player {

namespace RecordDeclarationDetail {

template <class M>
struct MemberPointer;
template <class C, class T>
struct MemberPointer<T C::*> {
    using Class = C;
    using Type = T;
};

template <class F>
struct Getter;
template <class C, class R>
struct Getter<R (C::*)() const> {
    using Class = C;
    using Type = std::remove_cvref_t<R>;
};

}  // namespace RecordDeclarationDetail

// Base is the record base class (void for a class that derives from Record directly).
template <class C, class Base = void>
class RecordDeclaration {
public:
    explicit RecordDeclaration(std::string fullName) : fullName_(std::move(fullName)) {}

    // A public field, in declaration order.
    template <auto Member>
    RecordDeclaration& Field(const char* name) {
        using Info = RecordDeclarationDetail::MemberPointer<decltype(Member)>;
        using T = typename Info::Type;
        static_assert(std::is_base_of_v<typename Info::Class, C>,
                      "the field must belong to the class or a base");
        members_.push_back(MemberInfo{
            .name = name,
            .isProperty = false,
            .type = &ValueTypeOf<T>(),
            .context = std::string("in ") + name,
            .visit =
                [](const Record& record, ValueVisitor& visitor) {
                    VisitValue(visitor, static_cast<const C&>(record).*Member);
                },
            .read =
                [](Record& record, ValueSource& source, const MemberInfo& member) {
                    ReadValue(source, static_cast<C&>(record).*Member, member.context);
                },
        });
        return *this;
    }

    // A public read-write property over private storage, in declaration order.
    template <auto Get, auto Set>
    RecordDeclaration& Property(const char* name) {
        using Info = RecordDeclarationDetail::Getter<decltype(Get)>;
        using T = typename Info::Type;
        members_.push_back(MemberInfo{
            .name = name,
            .isProperty = true,
            .type = &ValueTypeOf<T>(),
            .context = std::string("in ") + name,
            .visit =
                [](const Record& record, ValueVisitor& visitor) {
                    VisitValue(visitor, (static_cast<const C&>(record).*Get)());
                },
            .read =
                [](Record& record, ValueSource& source, const MemberInfo& member) {
                    C& object = static_cast<C&>(record);
                    T value = (object.*Get)();
                    if (ReadValue(source, value, member.context)) (object.*Set)(std::move(value));
                },
        });
        return *this;
    }

    TypeInfo Build() {
        const TypeInfo* base = nullptr;
        if constexpr (!std::is_void_v<Base>) {
            static_assert(std::is_base_of_v<Base, C>);
            base = &Base::StaticType();
        }
        TypeInfo::Factory factory = nullptr;
        if constexpr (!std::is_abstract_v<C> && std::is_default_constructible_v<C>)
            factory = []() -> std::shared_ptr<Record> { return std::make_shared<C>(); };
        return TypeInfo(std::move(fullName_), base, factory, std::move(members_));
    }

private:
    std::string fullName_;
    std::vector<MemberInfo> members_;
};

}  // namespace Quillane::Player
