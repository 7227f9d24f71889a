/*
 * Checks the orthographic camera's arithmetic between screen pixels and world units, without
 * reading any pixels. The size is half the height of the view in world units, the width follows
 * from the aspect, and the z of a screen point is its distance in front of the camera.
 */
#include "tests/graphics/GraphicsScene.h"

#include <gtest/gtest.h>

namespace Quillane::Host::Testing {
namespace {

using CameraTest = NullGraphicsScene;

TEST_F(CameraTest, ScreenAndWorldRoundTrip) {
    struct Row {
        Vector3 position;
        float size;
        int width, height;
        Vector3 screen;
        Vector3 world;
    };
    // In the fourth row a view 4 units high over 20 pixels makes a pixel 0.2 units. Pixel 10,15 is
    // 10 left of and 5 above the middle, so -2 and +1 from the camera at 3,-2 give 1,-1, and depth
    // 4 from z -10 gives -6.
    const Row rows[] = {
        {{0, 0, -10}, 5, 64, 64, {32, 32, 10}, {0, 0, 0}},
        {{0, 0, -10}, 5, 64, 64, {0, 0, 10}, {-5, -5, 0}},
        {{0, 0, -10}, 5, 128, 64, {128, 64, 10}, {10, 5, 0}},
        {{3, -2, -10}, 2, 40, 20, {10, 15, 4}, {1, -1, -6}},
        {{100, 50, 0}, 300, 1000, 600, {1000, 0, 1}, {600, -250, 1}},
    };
    for (const Row& row : rows) {
        GameObject& object = host.CreateObject("camera");
        object.GetTransform().SetLocalPosition(row.position);
        Camera& camera = object.AddComponent<Camera>();
        camera.SetTargetTexture(RenderTexture::Create(row.width, row.height));
        camera.SetOrthographicSize(row.size);
        EXPECT_FLOAT_EQ(camera.Aspect(), static_cast<float>(row.width) / static_cast<float>(row.height));
        const Vector3 world = camera.ScreenToWorldPoint(row.screen);
        EXPECT_NEAR(world.x, row.world.x, 1e-4f);
        EXPECT_NEAR(world.y, row.world.y, 1e-4f);
        EXPECT_NEAR(world.z, row.world.z, 1e-4f);
        const Vector3 back = camera.WorldToScreenPoint(row.world);
        EXPECT_NEAR(back.x, row.screen.x, 1e-3f);
        EXPECT_NEAR(back.y, row.screen.y, 1e-3f);
        EXPECT_NEAR(back.z, row.screen.z, 1e-4f);
        object.Destroy();
    }
}

TEST_F(CameraTest, PixelSizeAndAspectFollowTheTarget) {
    Camera& camera = host.CreateObject("camera").AddComponent<Camera>();
    // Without a target the camera takes the size of the screen.
    EXPECT_EQ(camera.PixelWidth(), 64);
    EXPECT_EQ(camera.PixelHeight(), 64);
    G().SetScreenSize(720, 1280);
    EXPECT_FLOAT_EQ(camera.Aspect(), 720.0f / 1280.0f);
    camera.SetTargetTexture(RenderTexture::Create(30, 10));
    EXPECT_EQ(camera.PixelWidth(), 30);
    EXPECT_FLOAT_EQ(camera.Aspect(), 3.0f);
    // An aspect set by hand wins over the target's 30 / 10 until it is reset.
    camera.SetAspect(0.5f);
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5f);
    camera.ResetAspect();
    EXPECT_FLOAT_EQ(camera.Aspect(), 3.0f);
}

TEST_F(CameraTest, ParentScaleDoesNotZoomButMoves) {
    GameObject& parent = host.CreateObject("rig");
    parent.GetTransform().SetLocalScale({2, 2, 1});
    GameObject& object = host.CreateObject("camera", &parent);
    object.GetTransform().SetLocalPosition({1, 1, -5});
    Camera& camera = object.AddComponent<Camera>();
    camera.SetTargetTexture(RenderTexture::Create(10, 10));
    camera.SetOrthographicSize(5);
    // The parent's scale doubles the camera's offset of 1,1 to 2,2, and depth 5 from z -5 lands on
    // 0.
    const Vector3 centre = camera.ScreenToWorldPoint({5, 5, 5});
    EXPECT_NEAR(centre.x, 2, 1e-5f);
    EXPECT_NEAR(centre.y, 2, 1e-5f);
    EXPECT_NEAR(centre.z, 0, 1e-5f);
    // The right edge is 5 units from the centre at 2. If the parent's scale also widened the view,
    // this would be 12.
    EXPECT_NEAR(camera.ScreenToWorldPoint({10, 10, 5}).x, 7, 1e-5f);
}

}  // namespace
}  // namespace Quillane::Host::Testing
