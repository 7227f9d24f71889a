#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace Quillane::Player {

// A handle to one loadable file (a picture, a sound, a skeleton ...). A resource set
// creates the handle from its class, starts its load once and releases it once.
class Resource {
public:
    using Completion = std::function<void()>;

    virtual ~Resource() = default;

    // Starts loading; names[0] is the path, further names are extras some kinds use.
    // Must call onComplete exactly once, whether or not the load worked; it may do so
    // before returning.
    virtual void Load(const std::vector<std::string>& names, Completion onComplete) = 0;
    // Frees what was loaded.
    virtual void Release() = 0;
    // The type of the loaded object.
    virtual std::type_index ResultType() const = 0;
};

}  // namespace Quillane::Player
