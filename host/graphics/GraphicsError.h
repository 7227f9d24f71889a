#pragma once

#include <stdexcept>

namespace Quillane::Host {

// A device that cannot start, a shader that does not compile, a target the driver
// refuses: the message says what and why.
class GraphicsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Quillane::Host
