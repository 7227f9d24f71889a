/*
 * Draws fixture skeletons and reads single pixels back to check where regions land, how a tint
 * stays with one node, and how hit testing follows opacity. Each test shows its nodes before it
 * renders or queries them, and a later change reaches the pixels only through another Render().
 */
#include <gtest/gtest.h>

#include "tests/scene/dragonbones/DragonBonesFixture.h"

namespace Quillane::Testing {
namespace {

using namespace Player;

class DragonbonesPixelTest : public DragonBonesFixture {
protected:
    DragonbonesPixelTest() : DragonBonesFixture(true) {}

    // Alpha is not compared. The tolerance of 0.02 is about five steps of an 8-bit channel (0.02 *
    // 255 = 5.1).
    void ExpectColour(int x, int y, Host::Color want, const char* what) {
        const Host::Color got = Pixel(x, y);
        EXPECT_NEAR(got.r, want.r, 0.02f) << what << " at " << x << "," << y;
        EXPECT_NEAR(got.g, want.g, 0.02f) << what << " at " << x << "," << y;
        EXPECT_NEAR(got.b, want.b, 0.02f) << what << " at " << x << "," << y;
    }
};

TEST_F(DragonbonesPixelTest, SetupPoseDrawsRegionsWhereTheirBonesAre) {
    Show({Hero()});
    Render();
    ExpectColour(16, 12, {1, 0, 0, 1}, "body");
    ExpectColour(16, 22, {0, 1, 0, 1}, "short hair");
    // The hat is stored turned in the atlas and drawn upright.
    ExpectColour(13, 26, {1, 1, 0, 1}, "hat left");
    ExpectColour(18, 26, {1, 0, 1, 1}, "hat right");
    ExpectColour(4, 4, {0, 0, 0, 1}, "nothing");
}

TEST_F(DragonbonesPixelTest, TintIsPerNode) {
    auto copy = Hero("copy");
    Show({Hero(), copy});
    Node("copy")->SetZ(-1);
    Node("hero")->SetColor("bg", {0, 1, 1, 1}, 1);
    Render();
    // The copy is drawn in front, untinted.
    ExpectColour(16, 12, {1, 0, 0, 1}, "copy");
    Node("copy")->Show(false);
    Render();
    // The tint multiplies: red times (0, 1, 1) is black, the same as the empty background, so this
    // pixel alone could not tell a tinted node from a missing one. Magenta becomes blue, which
    // settles it.
    ExpectColour(16, 12, {0, 0, 0, 1}, "tinted red");
    ExpectColour(18, 26, {0, 0, 1, 1}, "tinted magenta");
}

TEST_F(DragonbonesPixelTest, HitTestOnlyOnOpaquePixels) {
    Show({Hero()});
    auto* node = Node();
    // One canvas unit a screen pixel.
    const auto at = [](float x, float y) { return Scene2D::ScreenToWorld({x, y}); };
    EXPECT_TRUE(node->HitTest(at(16, 12)));
    EXPECT_TRUE(node->HitTest(at(16, 22)));
    // The long hair's lower half is transparent there.
    node->SetSlotDisplay("hair", "long_hair");
    EXPECT_FALSE(node->HitTest(at(16, 22)));
    EXPECT_FALSE(node->HitTest(at(2, 2)));
}

}  // namespace
}  // namespace Quillane::Testing
