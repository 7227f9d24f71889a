#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace Quillane::Player {

// Our side of the phone's Java video player class: one instance. A Java exception
// arrives as a C++ exception. Method names follow the Java methods they stand for.
class IAndroidVideoJavaPlayer {
public:
    virtual ~IAndroidVideoJavaPlayer() = default;

    virtual bool videoWithPath(const std::string& path, bool loop) = 0;
    virtual bool videoWithData(std::span<const std::uint8_t> bytes, bool loop) = 0;
    virtual bool isReady() = 0;
    // Negative until the player knows the size.
    virtual int getVideoWidth() = 0;
    virtual int getVideoHeight() = 0;
    // Render thread: the GL ES texture the player renders into.
    virtual int createGLESTexture() = 0;
    // Render thread: latches the newest frame; true when there is one to copy.
    virtual bool updateGLES() = 0;
    // Render thread: frees the player's texture and surface.
    virtual void releaseSurface() = 0;
    virtual void playVideo() = 0;
    virtual void pauseVideo() = 0;
    virtual void stopVideo() = 0;
    virtual void releaseVideo() = 0;
};

// The Java class and the VM: the static availability test, the constructor, and
// attaching a native thread around its Java calls.
class IAndroidVideoJava {
public:
    static constexpr const char* kClassName = "com.zentravo.nativevideoplayer.NativeVideoPlayer";

    virtual ~IAndroidVideoJava() = default;

    virtual bool isAvailable() = 0;
    // nullptr when construction yields nothing.
    virtual std::shared_ptr<IAndroidVideoJavaPlayer> Construct() = 0;
    virtual void AttachCurrentThread() = 0;
    virtual void DetachCurrentThread() = 0;
};

}  // namespace Quillane::Player
