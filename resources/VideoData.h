#pragma once

#include <cstdint>
#include <vector>

namespace Quillane::Player {

// A video file as it was read, handed to the video player whole.
struct VideoData {
    std::vector<std::uint8_t> bytes;
};

}  // namespace Quillane::Player
