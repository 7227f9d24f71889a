#pragma once

#include "media/AndroidRenderThread.h"
#include "media/AndroidVideoJava.h"
#include "media/VideoBlitLibrary.h"

#include <memory>

namespace Quillane::Player {

// What a phone build puts in the context for the Android back end; empty on the desktop,
// where the back end is therefore not available.
struct AndroidVideoPlatform {
    std::shared_ptr<IAndroidVideoJava> java;
    std::shared_ptr<IVideoBlitLibrary> blit;
    std::shared_ptr<IAndroidRenderThread> renderThread;
    // The availability answer, computed once.
    bool availabilityKnown = false;
    bool available = false;
};

}  // namespace Quillane::Player
