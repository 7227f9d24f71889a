#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace Quillane::Player {

// Videos handed over as bytes are played from a file in the temporary cache folder named
// by their MD5 with ".mp4". Ensure and Read throw std::runtime_error on any file error.
class VideoCacheFile {
public:
    // folder / (Md5Hex(bytes) + ".mp4"), written (through a temporary file and a rename)
    // unless that file already holds bytes of the same MD5.
    static std::filesystem::path Ensure(const std::filesystem::path& folder,
                                        std::span<const std::uint8_t> bytes);
    // The MD5 of bytes as 32 lower-case hexadecimal digits.
    static std::string Md5Hex(std::span<const std::uint8_t> bytes);
    // A whole file.
    static std::vector<std::uint8_t> Read(const std::filesystem::path& path);
    // The app's temporary cache folder for videos.
    static std::filesystem::path DefaultFolder();
};

}  // namespace Quillane::Player
