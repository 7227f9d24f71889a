#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Quillane::Bench {

// The uncompressed body length from a version-2 file's header.
std::size_t BodySize(const std::vector<std::uint8_t>& file);
// zlib inflate alone of a version-2 file's body: the yardstick for loading a file.
void InflateBody(const std::vector<std::uint8_t>& file, std::vector<std::uint8_t>& body);

}  // namespace Quillane::Bench
