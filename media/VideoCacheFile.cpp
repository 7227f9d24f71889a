#include "media/VideoCacheFile.h"

#include "host/AppPaths.h"
#include "host/Md5.h"

#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

namespace Quillane::Player {
std::string VideoCacheFile::Md5Hex(std::span<const std::uint8_t> bytes) {
    return Host::Md5::Hex(bytes);
}

std::vector<std::uint8_t> VideoCacheFile::Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    const std::uintmax_t size = std::filesystem::file_size(path);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (static_cast<std::uintmax_t>(in.gcount()) != size)
        throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

std::filesystem::path VideoCacheFile::Ensure(const std::filesystem::path& folder,
                                             std::span<const std::uint8_t> bytes) {
    const std::string hex = Md5Hex(bytes);
    const std::filesystem::path target = folder / (hex + ".mp4");
    std::error_code ignored;
    if (std::filesystem::is_regular_file(target, ignored)) {
        try {
            if (Md5Hex(Read(target)) == hex) return target;
        } catch (const std::exception&) {
            // An unreadable copy is written anew below.
        }
    }
    std::filesystem::create_directories(folder);
    const std::filesystem::path temporary = folder / (hex + ".mp4.part");
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot create " + temporary.string());
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::filesystem::remove(temporary, ignored);
            throw std::runtime_error("cannot write " + temporary.string());
        }
    }
    std::filesystem::rename(temporary, target);
    return target;
}

std::filesystem::path VideoCacheFile::DefaultFolder() {
    try {
        return Host::AppPaths::FromEnvironment().cacheFolder / "temp";
    } catch (const std::runtime_error&) {
        return std::filesystem::temp_directory_path() / Host::AppPaths::kSubfolder;
    }
}

}  // namespace Quillane::Player
