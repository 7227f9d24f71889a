/*
 * Builds scenes with image nodes for tests, from pictures made in code. Picture stores an encoded
 * file in memory, Image describes a node that uses it, and ShowOnly loads and builds the
 * description, so pictures must be stored before it runs. Render then refreshes the screen copy
 * that Pixel reads.
 */
#include "tests/scene/ImageSceneFixture.h"

#include <gtest/gtest.h>

#include "media/PngEncoder.h"
#include "resources/providers/ResProviders.h"

namespace Quillane::Testing {

using namespace Player;
using namespace Player::Scene2DNodes;

ImageSceneFixture::ImageSceneFixture(bool gpu, int size)
    : SceneFixture(gpu, size, size), size(size), files(std::make_shared<MemoryResProvider>()) {
    Host::GameObject& kinds = host.CreateObject("ImageKinds");
    kinds.AddComponent<ImageNode>();
    kinds.AddComponent<SequenceNode>();
    // Resource loads go to the current provider, so this makes them find the files stored by
    // Picture.
    ResProviders::SetCurrent(files);
}

ImageSceneFixture::~ImageSceneFixture() {
    // Runs before the members and the base fixture are destroyed.
    resources.ReleaseAll();
}

void ImageSceneFixture::Picture(const std::string& name, int width, int height,
                                const std::function<Texel(int, int)>& texel) {
    // Rows are written from y = 0, the bottom one, upwards.
    std::vector<std::uint8_t> rgba;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Texel t = texel(x, y);
            rgba.insert(rgba.end(), t.begin(), t.end());
        }
    files->files[name] = PngEncoder::Encode(width, height, rgba);
}

std::shared_ptr<ImageNode::Description> ImageSceneFixture::Image(std::string id, std::string path, float x,
                                                                 float y, float w, float h, BlendMode mode,
                                                                 Host::Color colour) {
    auto image = std::make_shared<ImageNode::Description>();
    image->id = std::move(id);
    image->path = std::move(path);
    image->layer = "bg";
    image->x = x;
    image->y = y;
    image->w = w;
    image->h = h;
    image->blendMode = mode;
    image->r = colour.r;
    image->g = colour.g;
    image->b = colour.b;
    image->a = colour.a;
    return image;
}

SceneObject* ImageSceneFixture::ShowOnly(const Description& description) {
    Start(size, size, {"bg"}, {description});
    const CommandList commands{Add("o", description->id)};
    // The resources are requested first, then loaded, and the tree is built last, because an image
    // is not built without its picture.
    scene->PrepareObjects(commands, &resources);
    bool loaded = false;
    resources.Load([&] { loaded = true; });
    // Files from memory must be complete when Load returns, as nothing here waits.
    EXPECT_TRUE(loaded);
    Begin(commands);
    return Build("o", description->id);
}

ImageNodeInstance* ImageSceneFixture::ImageOf(const std::string& id) {
    SceneObject* object = scene->FindObject("o");
    // Null also when the id belongs to another kind of node.
    return object ? dynamic_cast<ImageNodeInstance*>(object->Root().FindNode(id)) : nullptr;
}

void ImageSceneFixture::Render() {
    graphics->RenderFrame();
    screen = graphics->ReadScreen();
}

Host::Color ImageSceneFixture::Pixel(int x, int y) {
    // Rows start at the bottom: (16, 16) at size 32 is entry 16 × 32 + 16 = 528. An x outside the
    // row would land in a neighbouring one.
    return screen.at(static_cast<std::size_t>(y * size + x));
}

}  // namespace Quillane::Testing
