#include "host/graphics/SdlInputSource.h"

#include "host/graphics/GlesDevice.h"
#include "host/graphics/SdlWindowSurface.h"

#include <SDL.h>

namespace Quillane::Host {

SdlInputSource::SdlInputSource(const SdlWindowSurface& window) : window_(window) {
    // Desktop SDL starts with text input on; a window made after it was stopped still types.
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

std::unique_ptr<SdlInputSource> SdlInputSource::ForDevice(GraphicsDevice& device) {
    const auto* gles = dynamic_cast<const GlesDevice*>(&device);
    const auto* window = gles ? dynamic_cast<const SdlWindowSurface*>(&gles->Surface()) : nullptr;
    return window ? std::make_unique<SdlInputSource>(*window) : nullptr;
}

void SdlInputSource::Fill(Input& input) {
    // Read once a frame, before the frame's events.
    WindowGeometry geometry;
    SDL_GetWindowSize(window_.Window(), &geometry.width, &geometry.height);
    window_.DrawableSize(geometry.drawableWidth, geometry.drawableHeight);
    SDL_Event event;
    while (SDL_PollEvent(&event)) decoder_.Decode(event, geometry, input);
}

}  // namespace Quillane::Host
