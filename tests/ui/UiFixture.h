#pragma once

#include "host/Color.h"
#include "host/Host.h"
#include "host/ScopedContext.h"
#include "host/graphics/Graphics.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Quillane::Player::UI::Testing {

// A fresh context and host; with pixels, headless graphics at 360 × 640 (half the
// reference size, so one canvas unit is half a pixel). A pixel test fails, saying why,
// when EGL cannot start.
class UiFixture : public ::testing::Test {
protected:
    explicit UiFixture(bool pixels = false) : pixels_(pixels) {}
    void SetUp() override;

    void Frames(int count) { host.RunFrames(count); }
    // Draws every camera and reads the screen, bottom row first.
    std::vector<Host::Color> Screen();
    static Host::Color At(const std::vector<Host::Color>& pixels, int x, int y) {
        return pixels[static_cast<std::size_t>(y * Width + x)];
    }
    // Writes the screen to build/ui-gallery/<name>.png.
    void SaveGallery(const std::string& name, const std::vector<Host::Color>& pixels);

    static constexpr int Width = 360;
    static constexpr int Height = 640;

    Host::ScopedContext context;
    Host::Host host;
    Host::Graphics* graphics = nullptr;

private:
    bool pixels_;
};

class UiPixelFixture : public UiFixture {
protected:
    UiPixelFixture() : UiFixture(true) {}
};

}  // namespace Quillane::Player::UI::Testing
