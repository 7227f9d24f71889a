/*
 * Checks where the 2D scene puts things: layer, object and leaf depths, the fit of the canvas to
 * the screen, and how far a layer follows the camera. Most tests set up layers and descriptions
 * through Start, some then add objects with Begin, and they read transforms directly, so no
 * picture is rendered. Expected numbers rest on a default object spacing of 1 and an orthographic
 * size of 5. Calls that change an input, such as the canvas size, the screen size or the spacing,
 * are followed by a check of what was recomputed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "host/graphics/Graphics.h"
#include "tests/scene/SceneFixture.h"

namespace Quillane::Player {
namespace {

class Scene2DLayoutTest : public Testing::SceneFixture {};

TEST_F(Scene2DLayoutTest, DepthOfLayersAndObjectsFollowsTheDrawOrder) {
    Start(1000, 600, {"far", "mid", "near"}, {Group("g", 0, 0, 1, {Probe("p", "mid")})});
    Begin({Add("a", "g"), Add("b", "g"), Add("c", "g"), Add("d", "g")});
    // Layers stand apart by the object count times the object spacing, counted from the last one.
    // Four objects at spacing 1 give 3 × 4 = 12 for "far", 2 × 4 = 8 for "mid" and 4 for "near",
    // so the four depths 0 to -3 of one layer never reach the next layer.
    const std::vector<float> layerZ = {Scene().Layers()[0]->GetZ(), Scene().Layers()[1]->GetZ(),
                                       Scene().Layers()[2]->GetZ()};
    EXPECT_EQ(layerZ, (std::vector<float>{12, 8, 4}));

    const auto depths = [&] {
        std::vector<float> z;
        for (const char* id : {"a", "b", "c", "d"}) z.push_back(Scene().FindObject(id)->Root().GetZ());
        return z;
    };
    EXPECT_EQ(depths(), (std::vector<float>{0, -1, -2, -3})) << "equal orders keep the map's order";

    // Bringing to the front: draw order := the object count, then the reorder.
    struct Step {
        const char* front;
        std::vector<float> z;
    };
    // The first step gives a the order 4, past d's 3. Sorting then yields b, c, d, a, which become
    // ranks 0 to 3, and z is minus the rank. The third step raises c when it is already in front
    // and must change nothing.
    const Step steps[] = {
        {"a", {-3, 0, -1, -2}},
        {"c", {-2, 0, -3, -1}},
        {"c", {-2, 0, -3, -1}},
        {"b", {-1, -3, -2, 0}},
    };
    for (const Step& step : steps) {
        Scene().BringToFront(*Scene().FindObject(step.front));
        EXPECT_EQ(depths(), step.z) << step.front;
    }
    std::vector<std::int32_t> ranks;
    for (const char* id : {"a", "b", "c", "d"}) ranks.push_back(Scene().FindObject(id)->DrawOrder());
    EXPECT_EQ(ranks, (std::vector<std::int32_t>{1, 3, 2, 0})) << "the rank is written back";

    // Half the spacing halves both scales: the far layer goes from 12 to 3 × 4 × 0.5 = 6, and b,
    // which has rank 3, goes to -1.5.
    Scene().SetObjectZSpacing(0.5f);
    Scene().UpdateDrawOrder();
    EXPECT_EQ(Scene().Layers()[0]->GetZ(), 6);
    EXPECT_EQ(Scene().FindObject("b")->Root().GetZ(), -1.5f);
}

// The object's spacing of 1 is divided among its four leaves, giving steps of 0.25. Leaves count
// in tree order across nested groups, and a group uses up no step, so b and c inside "inner" sit
// between a and d.
TEST_F(Scene2DLayoutTest, LeavesShareOneSpacingLaterOnesInFront) {
    Start(1000, 600, {"bg"},
          {Group("g", 0, 0, 1,
                 {Probe("a", "bg"), Group("inner", 0, 0, 1, {Probe("b", "bg"), Probe("c", "bg")}),
                  Probe("d", "bg")})});
    Begin({Add("o", "g")});
    Build("o", "g");
    std::vector<float> z;
    for (const char* id : {"a", "b", "c", "d"})
        z.push_back(host.FindObject(id)->GetTransform().LocalPosition().z);
    EXPECT_EQ(z, (std::vector<float>{0, -0.25f, -0.5f, -0.75f}));
}

TEST_F(Scene2DLayoutTest, LayersFitTheCanvasHeightCentredAndTapsConvertBack) {
    struct Case {
        int screenWidth;
        int screenHeight;
        int canvasWidth;
        int canvasHeight;
    };
    const Case cases[] = {
        {1280, 720, 1280, 720},  // the canvas fills the screen
        {720, 1280, 1000, 600},  // portrait screen, landscape canvas: the sides are cut
        {2000, 500, 800, 600},   // a very wide screen shows bars at the sides
        {64, 64, 100, 50},
    };
    for (const Case& c : cases) {
        // Graphics and input each hold a screen size. Both are set before Start so that the fit
        // and the tap conversion work from the same numbers.
        graphics->SetScreenSize(c.screenWidth, c.screenHeight);
        host.GetInput().SetScreenSize(c.screenWidth, c.screenHeight);
        Start(c.canvasWidth, c.canvasHeight, {"bg"}, {});
        const SceneLayer& layer = *Scene().Layers()[0];
        // World units per canvas unit: the camera's full view height divided by the canvas height.
        // The width plays no part, which is why the sides may be cut or show bars.
        const float s = 2 * Scene().MainCamera()->OrthographicSize() / static_cast<float>(c.canvasHeight);
        const Host::Transform& root = layer.Root()->GetTransform();
        EXPECT_FLOAT_EQ(root.LocalScale().x, s);
        EXPECT_FLOAT_EQ(root.LocalPosition().x, -s * static_cast<float>(c.canvasWidth) / 2);
        EXPECT_FLOAT_EQ(root.LocalPosition().y, -s * static_cast<float>(c.canvasHeight) / 2);

        // The canvas is fitted to the view's height and centred: screen y 0..H spans
        // canvas y 0..canvas height, and the screen's centre is the canvas centre.
        const float cw = static_cast<float>(c.canvasWidth);
        const float ch = static_cast<float>(c.canvasHeight);
        const float sw = static_cast<float>(c.screenWidth);
        const float sh = static_cast<float>(c.screenHeight);
        // For the portrait case this is 600 / 1280 = 0.46875, so the left screen edge falls on
        // canvas x 500 - 360 × 0.46875 = 331.25. For the very wide case it is 600 / 500 = 1.2 and
        // the edge falls on 400 - 1000 × 1.2 = -800, outside the canvas.
        const float canvasPerPixel = ch / sh;
        struct Point {
            float sx, sy, cx, cy;
        };
        const Point points[] = {
            {sw / 2, sh / 2, cw / 2, ch / 2},
            {sw / 2, 0, cw / 2, 0},
            {sw / 2, sh, cw / 2, ch},
            {0, 0, cw / 2 - sw / 2 * canvasPerPixel, 0},
        };
        for (const Point& p : points) {
            const Host::Vector2 canvas = Scene().ScreenToCanvas({p.sx, p.sy});
            EXPECT_NEAR(canvas.x, p.cx, 1e-3f * cw) << c.screenWidth << "x" << c.screenHeight;
            EXPECT_NEAR(canvas.y, p.cy, 1e-3f * ch) << c.screenWidth << "x" << c.screenHeight;
            // And the layer maps that canvas point back onto the same world point.
            const Host::Vector3 world = root.TransformPoint({canvas.x, canvas.y, 0});
            const Host::Vector2 viaCamera = Scene2D::ScreenToWorld({p.sx, p.sy});
            EXPECT_NEAR(world.x, viaCamera.x, 1e-3f);
            EXPECT_NEAR(world.y, viaCamera.y, 1e-3f);
        }
    }
}

TEST_F(Scene2DLayoutTest, NoCanvasLeavesLayersUnfittedAndPointsUnchanged) {
    Start(0, 0, {"bg"}, {});
    EXPECT_EQ(Scene().Layers()[0]->Root()->GetTransform().LocalScale(), (Host::Vector3{1, 1, 1}));
    EXPECT_EQ(Scene().ScreenToCanvas({3, 4}), (Host::Vector2{3, 4}));
    // Setting the size after the layers exist must refit them: 2 × 5 / 50 = 0.2.
    Scene2D::SetCanvasSize(100, 50);
    EXPECT_FLOAT_EQ(Scene().Layers()[0]->Root()->GetTransform().LocalScale().x, 0.2f)
        << "the canvas size refits";
}

TEST_F(Scene2DLayoutTest, TheScreenSizeIsFollowedOncePerChange) {
    Start(1000, 600, {"bg"}, {});
    Host::Transform& root = Scene().Layers()[0]->Root()->GetTransform();
    Frame();
    // The odd scale is a marker: a refit in the next frame would overwrite it. The frame before
    // lets the scene take in the current screen size first.
    root.SetLocalScale({9, 9, 9});
    Frame();
    EXPECT_EQ(root.LocalScale().x, 9) << "no refit while the screen keeps its size";
    graphics->SetScreenSize(640, 480);
    Frame();
    EXPECT_FLOAT_EQ(root.LocalScale().x, 2 * 5.0f / 600);
}

TEST_F(Scene2DLayoutTest, OnlyMarkedInfluencesEnterTheCameraNode) {
    Scene2D::SetCanvasSize(1000, 600);
    Scene2D::LayerDescriptions layers;
    // An influence within a small distance of 1 counts as exactly 1, and such a layer gets no
    // transform of its own under the camera node. 1.005 falls inside that distance, 0.98 does not.
    for (const auto& [name, influence] : std::vector<std::pair<std::string, float>>{
             {"sky", 1.005f}, {"hills", 0.98f}, {"", 0.5f}, {"front", 0.5f}}) {
        auto layer = std::make_shared<LayerDescription>();
        layer->name = name;
        layer->influence = influence;
        layers.push_back(std::move(layer));
    }
    Scene2D::SetLayerDescriptions(layers);
    Scene2D::SetDescriptions(Scene2D::NodeDescriptions{}, nullptr);
    const CameraNode& camera = *Scene().GetCameraNode();
    EXPECT_EQ(Scene().Layers().size(), 3u) << "a layer without a name is skipped";
    EXPECT_EQ(camera.GetInfluence("sky"), 1.0f);
    EXPECT_EQ(camera.GetInfluence("hills"), 0.98f);
    EXPECT_EQ(camera.GetInfluence("front"), 0.5f);
    EXPECT_EQ(camera.GetLayerTransform("sky"), nullptr);

    // Zoom 2 around the centre: the camera node at (-500, -300); half influence half as far.
    Scene().SetCamera({0, 0}, 2);
    EXPECT_EQ(camera.GetPosition(), (Host::Vector3{-500, -300, 0}));
    const Host::Transform* front = camera.GetLayerTransform("front");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->LocalPosition(), (Host::Vector3{-250, -150, 0}));
    // Scale is blended from 1 towards the zoom by the influence: 1 + (2 - 1) × 0.5 = 1.5. Depth
    // scale stays 1.
    EXPECT_EQ(front->LocalScale(), (Host::Vector3{1.5f, 1.5f, 1}));
    Scene().SetCamera({0, 0}, 0);
    EXPECT_EQ(camera.GetScale(), 2) << "a zoom not above 0 changes nothing";
}

}  // namespace
}  // namespace Quillane::Player
