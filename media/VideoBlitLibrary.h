#pragma once

namespace Quillane::Player {

// Our side of the phone's native blit library ("nativevideoplayerblit"), which copies the
// Java player's texture into one the scene can draw. Render thread only.
class IVideoBlitLibrary {
public:
    static constexpr const char* kLibraryName = "nativevideoplayerblit";

    virtual ~IVideoBlitLibrary() = default;

    virtual void* NativeVideoPlayerBlit_Create() = 0;
    // The destination texture's id, above 0 on success.
    virtual int NativeVideoPlayerBlit_Initialize(void* blit, int width, int height, int sourceTexture) = 0;
    virtual void NativeVideoPlayerBlit_Update(void* blit) = 0;
    virtual void NativeVideoPlayerBlit_Destroy(void* blit) = 0;
};

}  // namespace Quillane::Player
