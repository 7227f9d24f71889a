#pragma once

#include <string>

namespace Quillane::Tools {

// The shortest text that reads back as the same float: 2.5, 3, 0.1.
std::string FloatText(float value);

}  // namespace Quillane::Tools
