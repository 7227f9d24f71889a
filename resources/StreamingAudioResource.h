#pragma once

#include <string>
#include <vector>

#include "resources/AudioResource.h"

namespace Quillane::Player {

// A sound file as a clip that keeps the encoded bytes and decodes while it plays, for
// music and other long loops.
class StreamingAudioResource : public AudioResource {
public:
    void Load(const std::vector<std::string>& names, Completion onComplete) override;
};

}  // namespace Quillane::Player
