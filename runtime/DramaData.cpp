/*
 * Describes the story's data to the record system, with one description for DramaData and one for
 * each type nested in it. Each is a function-local static, built on the first call and then handed
 * out by reference for the rest of the run. A plus sign joins a nested type's name to its owner's.
 */
#include "runtime/DramaData.h"

#include "resources/binary/RecordDeclaration.h"

namespace Quillane::Player::Drama {

// The pointer parameter is unnamed and never read; its type alone selects this overload. The
// numbers repeat the enumerators' values, so both lists must change together.
const EnumInfo& DescribeEnum(DramaData::Orientation*) {
    static const EnumInfo info("Quillane.Player.Drama.DramaData+Orientation",
                               {{"Portrait", 0}, {"Landscape", 1}});
    return info;
}

// A member added to the class needs its own Field line here to become part of the description.
const TypeInfo& DramaData::StaticType() {
    static const TypeInfo type = RecordDeclaration<DramaData>("Quillane.Player.Drama.DramaData")
                                     .Field<&DramaData::id>("id")
                                     .Field<&DramaData::package>("package")
                                     .Field<&DramaData::lang>("lang")
                                     .Field<&DramaData::defaultPlayerName>("defaultPlayerName")
                                     .Field<&DramaData::orientation>("orientation")
                                     .Field<&DramaData::episodes>("episodes")
                                     .Build();
    return type;
}

const TypeInfo& DramaData::Episode::StaticType() {
    static const TypeInfo type = RecordDeclaration<Episode>("Quillane.Player.Drama.DramaData+Episode")
                                     .Field<&Episode::id>("id")
                                     .Field<&Episode::name>("name")
                                     .Field<&Episode::thumbnail>("thumbnail")
                                     .Field<&Episode::chapters>("chapters")
                                     .Build();
    return type;
}

const TypeInfo& DramaData::Chapter::StaticType() {
    static const TypeInfo type = RecordDeclaration<Chapter>("Quillane.Player.Drama.DramaData+Chapter")
                                     .Field<&Chapter::id>("id")
                                     .Field<&Chapter::path>("path")
                                     .Field<&Chapter::modules>("modules")
                                     .Field<&Chapter::assets>("assets")
                                     .Build();
    return type;
}

}  // namespace Quillane::Player::Drama
