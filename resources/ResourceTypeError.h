#pragma once

#include <stdexcept>
#include <string>

namespace Quillane::Player {

// Raised by a resource getter asked for a result type other than the registered
// handle's; the module boundary that made the call catches it.
class ResourceTypeError : public std::logic_error {
public:
    explicit ResourceTypeError(const std::string& what) : std::logic_error(what) {}
};

}  // namespace Quillane::Player
