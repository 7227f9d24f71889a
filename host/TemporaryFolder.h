#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Quillane::Host {

// A fresh folder of our own under the system's temporary folder (mode 0700, a name no
// other process can take), removed with everything in it when the object goes.
class TemporaryFolder {
public:
    // None with error set when no folder could be made.
    static std::optional<TemporaryFolder> Make(const std::string& prefix, std::string& error);
    ~TemporaryFolder();
    TemporaryFolder(TemporaryFolder&& other) noexcept;
    TemporaryFolder& operator=(TemporaryFolder&& other) noexcept;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    explicit TemporaryFolder(std::filesystem::path path) : path_(std::move(path)) {}
    void Remove();

    std::filesystem::path path_;
};

}  // namespace Quillane::Host
