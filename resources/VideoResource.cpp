/*
 * Reads the bytes of the first name through ResProvider, moves them into Value and then completes.
 * The read callback and the catch block share one CompleteOnce, so a failure on either path still
 * reports completion.
 */
#include "resources/VideoResource.h"

#include <exception>
#include <optional>
#include <utility>

#include "host/Log.h"
#include "resources/CompleteOnce.h"
#include "resources/providers/ResProvider.h"

namespace Quillane::Player {

void VideoResource::Load(const std::vector<std::string>& names, Completion onComplete) {
    const std::string name = names.empty() ? std::string() : names.front();
    auto once = std::make_shared<CompleteOnce<>>(
        [this, alive = std::weak_ptr<const bool>(alive_), onComplete = std::move(onComplete)] {
            if (alive.expired()) return;
            if (onComplete) onComplete();
        });
    try {
        ResProvider::LoadBytes(name, [this, alive = std::weak_ptr<const bool>(alive_), once,
                                      name](std::optional<ResProvider::Bytes> bytes) {
            // Value belongs to the handle, so this check must come before the assignment.
            if (alive.expired()) return;
            if (bytes) {
                auto data = std::make_shared<VideoData>();
                // Moved, so a large file is not copied. The data is filled before Value exposes it
                // as const.
                data->bytes = std::move(*bytes);
                Value = std::move(data);
            } else {
                Host::Log::Warning("video " + name + " could not be read");
            }
            (*once)();
        });
    } catch (const std::exception& error) {
        // An error raised after completion was called is not a load failure and goes to the
        // caller.
        if (once->Called()) throw;
        Host::Log::Warning("video " + name + " failed to load: " + error.what());
        (*once)();
    }
}

void VideoResource::Release() {
    Value.reset();
}

}  // namespace Quillane::Player
