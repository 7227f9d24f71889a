/*
 * Sets up the screen size for UI tests and, for pixel tests only, headless graphics, then reads or
 * saves what was drawn.
 */
#include "tests/ui/UiFixture.h"

#include "host/graphics/GlesDevice.h"
#include "host/graphics/GraphicsError.h"
#include "media/ScreenPng.h"

#include <filesystem>

namespace Quillane::Player::UI::Testing {

void UiFixture::SetUp() {
    host.GetInput().SetScreenSize(Width, Height);
    if (!pixels_) return;
    try {
        graphics = &Host::Graphics::Install(context.Get(), Host::GlesDevice::CreateHeadless(), Width, Height);
    } catch (const Host::GraphicsError& error) {
        FAIL() << "The headless OpenGL ES device did not start, and pixel tests need it: " << error.what();
    }
}

// Needs the pixel fixture, since graphics is null otherwise.
std::vector<Host::Color> UiFixture::Screen() {
    graphics->RenderFrame();
    return graphics->ReadScreen();
}

// The pixels passed in are ignored; WriteScreenPng gets only the path.
void UiFixture::SaveGallery(const std::string& name, const std::vector<Host::Color>&) {
    std::filesystem::create_directories(UI_GALLERY_DIR);
    WriteScreenPng(std::filesystem::path(UI_GALLERY_DIR) / (name + ".png"));
}

}  // namespace Quillane::Player::UI::Testing
