/*
 * Tests images whose texture offset moves with time. The scroll node owns an inner image node, and
 * Update changes the _Offset vector on that image's material, which the tests read directly or, on
 * the GPU device, see as moved pixels. Time passes only through explicit calls to Update, so the
 * offsets are exact.
 */
#include "scene/ImageScrollNode.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/graphics/SpriteRenderer.h"
#include "scene/ImageScrollNodeInstance.h"
#include "tests/scene/ImageSceneFixture.h"

namespace Quillane::Player {
namespace {

using namespace Scene2DNodes;

class ImageScrollNodeTest : public Testing::ImageSceneFixture {
protected:
    // The scroll kind has to be present before a description of it is shown. The device is a
    // parameter so that the pixel tests below can reuse the helpers.
    explicit ImageScrollNodeTest(bool gpu = false) : ImageSceneFixture(gpu) {
        Host::GameObject& kinds = host.CreateObject("ScrollKinds");
        kinds.AddComponent<ImageNode>();
        kinds.AddComponent<ImageScrollNode>();
    }

    // The image fills the canvas. A speed of 1 moves it by one whole picture a second.
    static std::shared_ptr<ImageScrollNode::Description> Scroll(std::string path, float speedx,
                                                                float speedy) {
        auto scroll = std::make_shared<ImageScrollNode::Description>();
        scroll->id = "sky";
        scroll->path = std::move(path);
        scroll->layer = "bg";
        scroll->w = 32;
        scroll->h = 32;
        scroll->speedx = speedx;
        scroll->speedy = speedy;
        return scroll;
    }
    ImageScrollNodeInstance* Node() {
        SceneObject* object = scene->FindObject("o");
        return object ? dynamic_cast<ImageScrollNodeInstance*>(object->Root().FindNode("sky")) : nullptr;
    }
    // Needs a scroll node that has been built, and reads the inner image's material anew on each
    // call.
    Host::Vector4 Offset() {
        return Node()->Image().Object()->GetComponent<Host::SpriteRenderer>()->GetMaterial()->GetVector(
            "_Offset");
    }
};

// The offset stays from 0 up to but not including 1. Four steps of 0.25 return to 0, one step of
// -0.25 gives 0.75, and -2.5 gives 0.5.
TEST_F(ImageScrollNodeTest, OffsetsRepeatEverySecondOverTheSpeed) {
    struct Case {
        float speedx, speedy;
        float seconds;
        float x, y;
    };
    const Case cases[] = {
        {0.25f, 0, 1, 0.25f, 0},  {0.25f, 0, 2, 0.5f, 0}, {0.25f, 0, 3, 0.75f, 0}, {0.25f, 0, 4, 0, 0},
        {-0.25f, 0, 1, 0.75f, 0}, {0, 1.5f, 1, 0, 0.5f},  {0, -2.5f, 1, 0, 0.5f},
    };
    for (const Case& c : cases) {
        ShowOnly(Scroll("", c.speedx, c.speedy));
        ASSERT_NE(Node(), nullptr);
        // Whole seconds are fed one at a time, so the sum over several updates is tested and not
        // one large step.
        for (int second = 0; second < c.seconds; ++second) Node()->Update(1);
        EXPECT_NEAR(Offset().x, c.x, 1e-6f) << c.speedx << " after " << c.seconds;
        EXPECT_NEAR(Offset().y, c.y, 1e-6f) << c.speedy << " after " << c.seconds;
    }
    // Adding 1 to so small a negative number rounds to exactly 1 in a float, which is outside the
    // range, so it must become 0.
    EXPECT_EQ(ImageScrollNodeInstance::Wrap(-1e-9f), 0.0f);
}

TEST_F(ImageScrollNodeTest, PerspectiveAndScaleVectors) {
    struct PerspectiveCase {
        float x, y;
        Host::Vector4 expected;
    };
    // Each sign lowers its own component by the size of the value: positive x lowers w, negative x
    // lowers y, positive y lowers z and negative y lowers x. So 0.3 in x gives w = 0.7.
    for (const auto& c :
         {PerspectiveCase{0.3f, 0, {1, 1, 1, 0.7f}}, PerspectiveCase{0, -0.5f, {0.5f, 1, 1, 1}},
          PerspectiveCase{-0.25f, 0.5f, {1, 0.75f, 0.5f, 1}}, PerspectiveCase{0, 0, {1, 1, 1, 1}}}) {
        const Host::Vector4 got = ImageScrollNode::Perspective(c.x, c.y);
        EXPECT_NEAR(got.x, c.expected.x, 1e-6f);
        EXPECT_NEAR(got.y, c.expected.y, 1e-6f);
        EXPECT_NEAR(got.z, c.expected.z, 1e-6f);
        EXPECT_NEAR(got.w, c.expected.w, 1e-6f);
    }
    struct ScaleCase {
        float in, out;
    };
    // A scale keeps its sign but is at least 0.001 in size, and 0 becomes positive, so the result
    // can always be divided by.
    for (const auto& c : {ScaleCase{0, 0.001f}, ScaleCase{-0.0005f, -0.001f}, ScaleCase{0.0005f, 0.001f},
                          ScaleCase{2, 2}, ScaleCase{-3, -3}})
        EXPECT_EQ(ImageScrollNode::ClampScale(c.in), c.out) << c.in;
}

TEST_F(ImageScrollNodeTest, TheTreeHoldsTheScrollingNodeWhichTakesTheImageAlong) {
    SceneObject* object = ShowOnly(Group("g", 0, 0, 1, {Scroll("", 1, 0)}));
    auto* group = dynamic_cast<TransformNodeInstance*>(object->Root().FindNode("g"));
    ASSERT_NE(group, nullptr);
    // The inner image is not listed beside the scroll node; it is reached through Image() alone.
    ASSERT_EQ(group->Children().size(), 1u);
    auto* scroll = dynamic_cast<ImageScrollNodeInstance*>(group->Children().front().get());
    ASSERT_NE(scroll, nullptr);
    // The handle outlives the node, so it can tell after the frame whether the inner object went
    // too.
    const Host::Handle<Host::GameObject> image = *scroll->Image().Object();
    ASSERT_TRUE(image.Get());
    EXPECT_EQ(image->GetComponent<Host::SpriteRenderer>()->GetMaterial()->GetShader()->Name(), "ImageScroll");
    scroll->Destroy();
    host.RunFrame();
    EXPECT_FALSE(image.Get());
}

class ImageScrollPixelTest : public ImageScrollNodeTest {
protected:
    ImageScrollPixelTest() : ImageScrollNodeTest(true) {}
};

TEST_F(ImageScrollPixelTest, HalfAPictureOfOffsetShowsItsRightHalfOnTheLeft) {
    Picture("lr.png", 8, 8, [](int x, int) { return x < 4 ? Texel{255, 0, 0, 255} : Texel{0, 0, 255, 255}; });
    // At half a picture a second, one update of a second gives an offset of 0.5.
    ShowOnly(Scroll("lr.png", 0.5f, 0));
    Render();
    EXPECT_GT(Pixel(4, 16).r, 0.9f);
    EXPECT_GT(Pixel(28, 16).b, 0.9f);
    Node()->Update(1);
    Render();
    // Pixel 4 is at 0.125 of the width and now reads 0.625, in the blue half. Pixel 28 reads 0.875
    // + 0.5 = 1.375, which repeats as 0.375, in the red half. Both samples lie well away from the
    // colour edges.
    EXPECT_GT(Pixel(4, 16).b, 0.9f) << "the right half on the left";
    EXPECT_LT(Pixel(4, 16).r, 0.1f);
    EXPECT_GT(Pixel(28, 16).r, 0.9f) << "the left half on the right";
}

}  // namespace
}  // namespace Quillane::Player
