/*
 * Forwards to LoadClip with its flag set, handing over the names and completion.
 */
#include "resources/StreamingAudioResource.h"

#include <utility>

namespace Quillane::Player {

void StreamingAudioResource::Load(const std::vector<std::string>& names, Completion onComplete) {
    LoadClip(names, true, std::move(onComplete));
}

}  // namespace Quillane::Player
