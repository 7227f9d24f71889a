#pragma once

#include <string_view>

namespace Quillane::Host {

// The program's version name ("0.1.0"), the project version of the build.
std::string_view BuildVersion();

}  // namespace Quillane::Host
