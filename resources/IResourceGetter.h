#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "resources/ResourceKey.h"
#include "resources/ResourceTypeError.h"
#include "resources/TypedResource.h"

namespace Quillane::Player {

// What modules see of a loaded resource set while they apply the commands of a state.
class IResourceGetter {
public:
    // The loaded object of the request with these names, or T's none; raises
    // ResourceTypeError when the registered handle holds another result type.
    template <class T>
    T Get(const std::vector<std::string>& names) {
        return Cast<T>(Fetch(ResourceKey::Join(names)));
    }
    // The same with the name in front of the names.
    template <class T>
    T Get(const std::string& name, const std::vector<std::string>& names) {
        return Cast<T>(Fetch(ResourceKey::Join(name, names)));
    }

protected:
    ~IResourceGetter() = default;
    // The handle under the key, or null; counts as a fetch for the retention windows.
    virtual Resource* Fetch(const std::string& key) = 0;

private:
    template <class T>
    static T Cast(Resource* resource) {
        if (!resource) return T{};
        auto* typed = dynamic_cast<TypedResource<T>*>(resource);
        if (!typed) {
            throw ResourceTypeError(std::string("resource holds ") + resource->ResultType().name() + ", not " +
                                    typeid(T).name());
        }
        return typed->Value;
    }
};

}  // namespace Quillane::Player
