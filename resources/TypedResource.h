#pragma once

#include <typeindex>

#include "resources/Resource.h"

namespace Quillane::Player {

// A resource whose loaded object is a T. T is a type whose default value means none
// (a pointer, std::shared_ptr, std::optional): before loading and after a failed load
// Value holds that default.
template <class T>
class TypedResource : public Resource {
public:
    T Value{};

    std::type_index ResultType() const override { return typeid(T); }
};

}  // namespace Quillane::Player
