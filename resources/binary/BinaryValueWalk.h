#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "resources/binary/BinaryValue.h"
#include "resources/binary/RecordIO.h"

namespace Quillane::Player {

// Presents an untyped tree to the writer. An object's type entry is its type name and
// its member names in the tree's order; objects of one name but different member lists
// get entries of their own, which the reader looks up by name all the same.
class BinaryValueWalk {
public:
    // Visits value and everything below it. Raises BinaryFormatError for an object
    // member name that is not a string and for nesting past the limit.
    void Visit(const BinaryValue& value, ValueVisitor& visitor);

private:
    class ObjectView;
    // One identity per distinct list of type name and member names.
    const void* Shape(const BinaryValue::Map& object);

    std::map<std::vector<std::string_view>, char> shapes_;
    int depth_ = 0;
};

}  // namespace Quillane::Player
