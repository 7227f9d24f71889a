#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "resources/providers/ResProvider.h"

struct zip;

namespace Quillane::Player {

struct ZipResSettings {
    // An entry that inflates past this many bytes is treated as damaged.
    std::uint64_t maxEntryBytes = std::uint64_t{1} << 30;
};

// Reads resources from a zip archive, by entry name ignoring letter case (Unicode lower
// case); every load completes inside the call. An archive that can not be opened is
// logged once and then gives none for every name.
class ZipResProvider : public ResProvider {
public:
    using Settings = ZipResSettings;

    explicit ZipResProvider(const std::string& path, Settings settings = {});
    // Over archive bytes held in memory.
    explicit ZipResProvider(std::vector<std::uint8_t> data, Settings settings = {});
    ~ZipResProvider() override;
    ZipResProvider(const ZipResProvider&) = delete;
    ZipResProvider& operator=(const ZipResProvider&) = delete;

    bool IsOpen() const { return archive_ != nullptr; }

    // An empty, unknown or unsafe name, or a damaged entry, gives none.
    void LoadDataImplementation(const std::string& name, BytesCallback onLoaded) override;
    // Every indexed name (lower case) that begins with the lower-cased subPath, with that
    // prefix removed; every name when subPath is empty.
    bool ListImplementation(const std::string& subPath, const ListCallback& onReady) override;

private:
    struct ArchiveCloser {
        void operator()(zip* archive) const;
    };

    // Indexes every entry that is not a folder; a name that differs from an earlier one
    // only in case stops the indexing (earlier entries stay) and is logged with failure.
    void BuildIndex(const std::string& failure);
    std::optional<Bytes> Extract(std::uint64_t entry) const;

    Settings settings_;
    std::uint64_t archiveBytes_ = 0;
    std::vector<std::uint8_t> data_;  // the archive bytes when opened from memory
    std::unique_ptr<zip, ArchiveCloser> archive_;
    std::unordered_map<std::string, std::uint64_t> index_;
    std::vector<std::string> names_;  // indexed names in archive order
};

}  // namespace Quillane::Player
