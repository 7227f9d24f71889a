/*
 * Builds the small scenes that the graphics tests draw. SetUp installs Graphics on the chosen
 * device with a 64 × 64 screen, and the helpers then add cameras and quads to the host and create
 * textures and materials through that instance. MakeFlat goes through MakeQuad, which falls back
 * to the white texture and an Image material.
 */
#include "tests/graphics/GraphicsScene.h"

#include "host/graphics/GlesDevice.h"
#include "host/graphics/GraphicsError.h"
#include "host/graphics/NullDevice.h"

namespace Quillane::Host::Testing {

void GraphicsScene::SetUp() {
    try {
        device = gpu_ ? std::shared_ptr<GraphicsDevice>(GlesDevice::CreateHeadless())
                      : std::make_shared<NullDevice>();
        graphics = &Graphics::Install(context.Get(), device, 64, 64);
    } catch (const GraphicsError& error) {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so graphics is not
        // dereferenced while still null.
        FAIL() << "The headless OpenGL ES device did not start, and pixel tests need it: " << error.what();
    }
}

Camera& GraphicsScene::MakeCamera(int size, TextureFormat format, std::uint32_t mask) {
    GameObject& object = host.CreateObject("camera");
    // The orthographic size is half the visible height. For size 32 the camera sits at (16, 16)
    // with a half height of 16, so it sees 0 to 32 on both axes.
    const float half = static_cast<float>(size) / 2;
    object.GetTransform().SetLocalPosition({half, half, -10});
    Camera& camera = object.AddComponent<Camera>();
    camera.SetTargetTexture(RenderTexture::Create(size, size, format));
    camera.SetOrthographicSize(half);
    camera.SetBackgroundColor(Color::Clear());
    camera.SetCullingMask(mask);
    return camera;
}

std::shared_ptr<Texture2D> GraphicsScene::MakeTexture(
    int width, int height, const std::function<std::array<std::uint8_t, 4>(int, int)>& texel) {
    std::vector<std::uint8_t> bytes;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto rgba = texel(x, y);
            // Rows are appended from y = 0 upwards, four bytes per texel, which makes the bottom
            // row the first in memory.
            bytes.insert(bytes.end(), rgba.begin(), rgba.end());
        }
    }
    return Texture2D::Create(width, height, bytes, FilterMode::Point);
}

std::shared_ptr<Material> GraphicsScene::ImageMaterial() {
    std::shared_ptr<Material> material = G().CreateMaterial("Image");
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one.
    EXPECT_NE(material, nullptr);
    return material;
}

SpriteRenderer& GraphicsScene::MakeQuad(const std::string& name, std::shared_ptr<Texture> texture, float x,
                                        float y, float z, float w, float h,
                                        std::shared_ptr<Material> material) {
    if (!texture) texture = G().WhiteTexture();
    GameObject& object = host.CreateObject(name);
    const Sprite sprite = Sprite::Whole(texture, {0, 0}, 1);
    object.GetTransform().SetLocalPosition({x, y, z});
    // Divides out the sprite's own size: a sprite of width 4 drawn with w = 32 gets an x scale of
    // 8.
    object.GetTransform().SetLocalScale({w / sprite.width, h / sprite.height, 1});
    SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetMaterial(material ? std::move(material) : ImageMaterial());
    return renderer;
}

SpriteRenderer& GraphicsScene::MakeFlat(const std::string& name, float x, float y, float z, float w, float h,
                                        Color color) {
    SpriteRenderer& renderer = MakeQuad(name, nullptr, x, y, z, w, h);
    // Colour and alpha travel separately so that alpha is applied once: {1, 0, 0, 0.5} becomes
    // material {1, 0, 0, 1} and vertex colour {1, 1, 1, 0.5}.
    renderer.GetMaterial()->SetColor({color.r, color.g, color.b, 1});
    renderer.SetColor({1, 1, 1, color.a});
    return renderer;
}

}  // namespace Quillane::Host::Testing
