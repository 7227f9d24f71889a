#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "host/Color.h"

namespace Quillane::Player {

// Colours as the graphics host reads them back (floats, bottom row first) to 8-bit
// RGBA in the same order: each channel clamped to 0..1 and rounded to the nearest of
// 255 steps, NaN as 0.
std::vector<std::uint8_t> ScreenToRgba8(std::span<const Host::Color> pixels);

// What the current graphics' screen shows, as a PNG file at path. std::logic_error
// without graphics; PngEncodeError when the file cannot be written.
void WriteScreenPng(const std::filesystem::path& path);

}  // namespace Quillane::Player
