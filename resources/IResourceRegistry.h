#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "resources/Resource.h"
#include "resources/ResourceKey.h"

namespace Quillane::Player {

// What modules see of a resource set while they collect the files of a state.
class IResourceRegistry {
public:
    // Registers a request for a handle of class R under the key of the names.
    template <class R>
    void Add(const std::vector<std::string>& names) {
        static_assert(std::is_base_of_v<Resource, R> && std::is_default_constructible_v<R>,
                      "a resource class derives from Resource and has a constructor without arguments");
        AddRequest(names, &Create<R>);
    }
    // The same with the name in front of the names.
    template <class R>
    void Add(const std::string& name, const std::vector<std::string>& names) {
        Add<R>(ResourceKey::PrependName(name, names));
    }
    // The retention window of class R: how many recently fetched requests stay loaded
    // into the next set; below 1 means no bound.
    template <class R>
    void SetLimit(int count) {
        SetLimitFor(typeid(R), count);
    }

protected:
    using Factory = std::shared_ptr<Resource> (*)();

    ~IResourceRegistry() = default;
    virtual void AddRequest(const std::vector<std::string>& names, Factory create) = 0;
    virtual void SetLimitFor(std::type_index resourceClass, int count) = 0;

private:
    template <class R>
    static std::shared_ptr<Resource> Create() {
        return std::make_shared<R>();
    }
};

}  // namespace Quillane::Player
