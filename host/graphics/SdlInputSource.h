#pragma once

#include "host/Input.h"
#include "host/graphics/SdlEventDecoder.h"

#include <memory>

namespace Quillane::Host {

class GraphicsDevice;
class SdlWindowSurface;

// The input of an SDL window: once a frame, from the host's input source, every event
// that came since the last frame goes into Input. Clicks and touches land on the screen
// pixel drawn under them; typed text (the window's text events, UTF-8, with what an input
// method composes) is in Input::TypedText, and Backspace and Return come as keys.
class SdlInputSource {
public:
    explicit SdlInputSource(const SdlWindowSurface& window);
    SdlInputSource(const SdlInputSource&) = delete;
    SdlInputSource& operator=(const SdlInputSource&) = delete;

    // The input of the window the device draws into; nullptr when it draws into none.
    static std::unique_ptr<SdlInputSource> ForDevice(GraphicsDevice& device);

    void Fill(Input& input);

private:
    const SdlWindowSurface& window_;
    SdlEventDecoder decoder_;
};

}  // namespace Quillane::Host
