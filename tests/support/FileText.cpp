/*
 * Copies a file through stream iterators in binary mode, so line ends are not translated.
 */
#include "tests/support/FileText.h"

#include <fstream>
#include <iterator>

namespace Quillane::Testing {

std::string ReadFileText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace Quillane::Testing
