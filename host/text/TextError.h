#pragma once

#include <stdexcept>

namespace Quillane::Host {

// The text stack cannot start: no font file could be found or opened.
class TextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Quillane::Host
