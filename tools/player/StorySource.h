#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "resources/providers/ResProvider.h"
#include "runtime/DramaData.h"

namespace Quillane::Tools {

// A story on disk: a folder or a zip archive holding the packed story record "drama.bin"
// and the files it names, with the provider that reads them.
struct StorySource {
    static constexpr const char* kDramaFile = "drama.bin";

    std::shared_ptr<Player::ResProvider> provider;
    std::shared_ptr<Player::Drama::DramaData> drama;

    // None with error set to one line when there is no story there or its record does
    // not load.
    static std::optional<StorySource> Open(const std::filesystem::path& path, std::string& error);
};

}  // namespace Quillane::Tools
