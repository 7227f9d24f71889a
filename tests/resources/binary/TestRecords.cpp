/*
 * Gives the record classes and the enum of the serializer tests their runtime descriptions, which
 * tie the names used by the format to C++ members. Each description is a function-local static,
 * built on the first call and returned by reference, so later calls give the same object. The
 * registry function gathers the record descriptions for a reader.
 */
#include "tests/resources/binary/TestRecords.h"

#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player::TestRecords {

// The pointer only selects the overload for the enum type and is not read. Sleepy has the value 5,
// so a value is not a position in this list.
const EnumInfo& DescribeEnum(Mood*) {
    static const EnumInfo info("T.Mood", {{"Calm", 0}, {"Angry", 1}, {"Sleepy", 5}});
    return info;
}

const TypeInfo& Foo::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<Foo>("N.Foo").Field<&Foo::a>("a").Field<&Foo::s>("s").Build();
    return type;
}

const TypeInfo& Base::StaticType() {
    // startTime is declared ahead of id, the reverse of their order in the class.
    static const TypeInfo type =
        RecordDeclaration<Base>("T.Base").Field<&Base::startTime>("startTime").Field<&Base::id>("id").Build();
    return type;
}

const TypeInfo& Derived::StaticType() {
    // Base is given as the parent, so only the members that Derived adds are listed.
    static const TypeInfo type = RecordDeclaration<Derived, Base>("T.Outer+Derived")
                                     .Field<&Derived::label>("label")
                                     .Field<&Derived::mood>("mood")
                                     .Field<&Derived::flag>("flag")
                                     .Build();
    return type;
}

const TypeInfo& Abstract::StaticType() {
    static const TypeInfo type = RecordDeclaration<Abstract>("T.Abstract").Build();
    return type;
}

const TypeInfo& Holder::StaticType() {
    // Title goes through its getter and setter because title_ is private; the other members are
    // public and bound directly.
    static const TypeInfo type = RecordDeclaration<Holder>("T.Holder")
                                     .Field<&Holder::number>("number")
                                     .Field<&Holder::ratio>("ratio")
                                     .Field<&Holder::enabled>("enabled")
                                     .Field<&Holder::mood>("mood")
                                     .Field<&Holder::name>("name")
                                     .Field<&Holder::tiny>("tiny")
                                     .Field<&Holder::byte>("byte")
                                     .Field<&Holder::shortNumber>("shortNumber")
                                     .Field<&Holder::ushortNumber>("ushortNumber")
                                     .Field<&Holder::letter>("letter")
                                     .Field<&Holder::numbers>("numbers")
                                     .Field<&Holder::names>("names")
                                     .Field<&Holder::scores>("scores")
                                     .Field<&Holder::child>("child")
                                     .Field<&Holder::children>("children")
                                     .Field<&Holder::next>("next")
                                     .Property<&Holder::Title, &Holder::SetTitle>("Title")
                                     .Build();
    return type;
}

const TypeInfo& Items::StaticType() {
    static const TypeInfo type = RecordDeclaration<Items>("T.Items").Field<&Items::items>("items").Build();
    return type;
}

const TypeInfo& Wide::StaticType() {
    static const TypeInfo type = RecordDeclaration<Wide>("T.Wide").Field<&Wide::big>("big").Build();
    return type;
}

TypeRegistry Registry() {
    TypeRegistry registry;
    registry.Add<Foo>();
    registry.Add<Base>();
    registry.Add<Derived>();
    // Abstract has a pure virtual method and can not be instantiated, so its finished description
    // is passed instead of a type argument.
    registry.Add(Abstract::StaticType());
    registry.Add<Holder>();
    registry.Add<Items>();
    registry.Add<Wide>();
    return registry;
}

}  // namespace Quillane::Player::TestRecords
