#pragma once

#include <memory>
#include <string>
#include <vector>

#include "resources/TypedResource.h"
#include "resources/VideoData.h"

namespace Quillane::Player {

// A video file's bytes, read through the current provider. A missing or unreadable file
// gives none (logged); the completion runs once either way.
class VideoResource : public TypedResource<std::shared_ptr<const VideoData>> {
public:
    void Load(const std::vector<std::string>& names, Completion onComplete) override;
    // The bytes belong to the handle alone, and to players that copied them.
    void Release() override;

private:
    // Completions that arrive after the handle is gone find this expired.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Quillane::Player
