#pragma once

#include <filesystem>
#include <string>

namespace Quillane::Testing {

// A file's bytes as they stand; empty when it cannot be read.
std::string ReadFileText(const std::filesystem::path& path);

}  // namespace Quillane::Testing
