#pragma once

#include "media/INativeVideoPlayerImpl.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace Quillane::Player {

class NativeVideoPlayer;

// What all players of one context share: the back end chosen once, the players with a
// loaded back end and the global volume. A context slot, so each test starts afresh.
struct NativeVideoPlayerShared {
    using Factory = std::function<std::unique_ptr<INativeVideoPlayerImpl>()>;

    Factory backendFactory;
    bool initialised = false;
    bool engineIsDefault = false;
    bool available = false;
    bool preferEnginePlayer = false;
    std::vector<NativeVideoPlayer*> activePlayers;
    float globalVolume = 1.0f;
    // Where videos handed over as bytes are cached; empty means VideoCacheFile::DefaultFolder().
    std::filesystem::path temporaryCacheFolder;
};

}  // namespace Quillane::Player
