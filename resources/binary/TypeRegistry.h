#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "resources/binary/TypeInfo.h"

namespace Quillane::Player {

// The record classes a reader knows, by full type name.
class TypeRegistry {
public:
    // Adds a class; a second class under the same name replaces the first.
    void Add(const TypeInfo& type);
    template <class T>
    void Add() {
        Add(T::StaticType());
    }
    const TypeInfo* Find(std::string_view fullName) const;
    // Every class, in the order they were added.
    const std::vector<const TypeInfo*>& All() const { return ordered_; }

private:
    std::unordered_map<std::string, const TypeInfo*> byName_;
    std::vector<const TypeInfo*> ordered_;
};

}  // namespace Quillane::Player
