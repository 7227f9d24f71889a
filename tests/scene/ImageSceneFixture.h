#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/Color.h"
#include "scene/ImageNode.h"
#include "scene/ImageNodeInstance.h"
#include "scene/SequenceNode.h"
#include "tests/scene/SceneFixture.h"
#include "tests/support/MemoryResProvider.h"

namespace Quillane::Testing {

// A scene with the image and sequence kinds and pictures served from memory. One object
// "o" shows one description over a size × size canvas on layer "bg", one canvas unit a
// screen pixel when on the GL device.
class ImageSceneFixture : public SceneFixture {
protected:
    explicit ImageSceneFixture(bool gpu, int size = 32);
    ~ImageSceneFixture() override;

    using Texel = std::array<std::uint8_t, 4>;
    // A PNG under name whose texel (x, y), y from the bottom, is texel(x, y).
    void Picture(const std::string& name, int width, int height, const std::function<Texel(int, int)>& texel);

    static std::shared_ptr<Player::Scene2DNodes::ImageNode::Description> Image(
        std::string id, std::string path, float x, float y, float w, float h,
        Player::Scene2DNodes::BlendMode mode = Player::Scene2DNodes::BlendMode::Normal,
        Host::Color colour = Host::Color::White());

    // The description as the only object "o": files loaded, state begun, tree built.
    Player::SceneObject* ShowOnly(const Description& description);
    // The image node of that id in "o"'s tree.
    Player::Scene2DNodes::ImageNodeInstance* ImageOf(const std::string& id);

    // After a frame, screen pixel (x, y) from the bottom left.
    Host::Color Pixel(int x, int y);
    void Render();

    int size;
    std::shared_ptr<MemoryResProvider> files;
    std::vector<Host::Color> screen;
};

}  // namespace Quillane::Testing
