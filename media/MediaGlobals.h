#pragma once

#include "media/AndroidVideoPlatform.h"
#include "media/NativeVideoPlayerShared.h"
#include "media/PictureDecoderChain.h"
#include "media/VlcApi.h"

namespace Quillane::Host {
class Context;
}  // namespace Quillane::Host

namespace Quillane::Player {

// What the media keep process-wide, in a context (the current one unless a caller names
// it): the two video platforms, what all video players share and the picture decoders.
// Members go in reverse order, so the players' shared state (whose back-end factory
// reaches the platforms) is released before the platforms.
struct MediaGlobals {
    VlcRuntime vlc;
    AndroidVideoPlatform android;
    NativeVideoPlayerShared videoPlayers;
    PictureDecoderChain pictureDecoders;

    static MediaGlobals& Current();
    static MediaGlobals& In(Host::Context& context);
};

}  // namespace Quillane::Player
