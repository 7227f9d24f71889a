#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host/graphics/Graphics.h"
#include "tests/scene/SceneFixture.h"

namespace Quillane::Player {
namespace {

// On the headless GL device: a 64 × 32 screen showing a 64 × 32 canvas, one pixel per
// canvas unit.
class Scene2DPixelTest : public Testing::SceneFixture {
protected:
    Scene2DPixelTest() : SceneFixture(true, 64, 32) {}
};

TEST_F(Scene2DPixelTest, AGroupsChildLandsAtItsCanvasPosition) {
    auto square =
        std::static_pointer_cast<Testing::ProbeNode::Description>(Probe("square", "bg", 6, 2, 8, 6));
    square->colour = {1, 0, 0, 1};
    Start(64, 32, {"bg"}, {Group("g", 10, 4, 1, {square})});
    Begin({Add("o", "g")});
    SceneObject* object = Build("o", "g");
    ASSERT_NE(object, nullptr);
    graphics->RenderFrame();
    const std::vector<Host::Color> pixels = graphics->ReadScreen();
    const auto red = [&](int x, int y) {
        const Host::Color c = pixels[static_cast<std::size_t>(y * 64 + x)];
        return c.r > 0.99f && c.g < 0.01f && c.b < 0.01f;
    };
    // The square covers canvas x 16..24 and y 6..12: the group's place plus the child's.
    struct Pixel {
        int x, y;
        bool inside;
    };
    const Pixel probes[] = {
        {16, 6, true},  {23, 11, true}, {20, 8, true},   {15, 8, false},
        {24, 8, false}, {20, 5, false}, {20, 12, false}, {40, 20, false},
    };
    for (const Pixel& p : probes) EXPECT_EQ(red(p.x, p.y), p.inside) << p.x << "," << p.y;

    // Moving the object moves the drawing by canvas units.
    object->Root().SetPosition(30, 10);
    graphics->RenderFrame();
    const std::vector<Host::Color> moved = graphics->ReadScreen();
    EXPECT_GT(moved[static_cast<std::size_t>(16 * 64 + 46)].r, 0.99f);
    EXPECT_LT(moved[static_cast<std::size_t>(6 * 64 + 16)].r, 0.01f);
}

}  // namespace
}  // namespace Quillane::Player
