/*
 * Checks two kinds of scene nodes: one moves an image's shader offsets along sine waves, the other
 * sets the alpha of its target images from the camera's scale. The fixture adds both kinds to the
 * host and swaps the random source for a fixed script before a test shows anything, so the sines
 * can be worked out by hand. Scene tests then show a small tree, find the live node by id, step it
 * with Update and read the materials or the target count.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "scene/BreathNode.h"
#include "scene/BreathNodeInstance.h"
#include "scene/CameraAlphaNode.h"
#include "scene/CameraAlphaNodeInstance.h"
#include "tests/scene/ImageSceneFixture.h"

namespace Quillane::Player {
namespace {

using namespace Scene2DNodes;
using namespace Scene2DNodes::Legacy;

// Hands out the phases it was given, in turn.
class ScriptedRandom final : public UniformRandom {
public:
    explicit ScriptedRandom(std::vector<float> values) : values_(std::move(values)) {}
    // The requested range is ignored and the list starts over when it runs out. It must hold at
    // least one value, since the index is taken modulo its size.
    float Range(float, float) override { return values_[next_++ % values_.size()]; }

private:
    std::vector<float> values_;
    std::size_t next_ = 0;
};

class LegacyNodesTest : public Testing::ImageSceneFixture {
protected:
    LegacyNodesTest() : ImageSceneFixture(false) {
        Host::GameObject& kinds = host.CreateObject("LegacyKinds");
        breath = &kinds.AddComponent<BreathNode>();
        // Set before a test builds a breath node, so that its four phases are 0, 1, 2 and 3, in
        // the order of the sines below.
        breath->_random = std::make_shared<ScriptedRandom>(std::vector<float>{0, 1, 2, 3});
        kinds.AddComponent<CameraAlphaNode>();
        Picture("height.png", 2, 2, [](int, int) { return Texel{255, 0, 0, 255}; });
    }

    static std::shared_ptr<BreathNode::Description> Breath(std::string target) {
        auto d = std::make_shared<BreathNode::Description>();
        d->id = "breath";
        d->target = std::move(target);
        d->heightmap = "height.png";
        d->weightRX = 1, d->weightRY = 2, d->weightGX = 3, d->weightGY = 4;
        d->weightBX = 5, d->weightBY = 6, d->weightAX = 7, d->weightAY = 8;
        d->speedR = 0.5f, d->speedG = 1, d->speedB = 1.5f, d->speedA = 2;
        return d;
    }
    static std::shared_ptr<CameraAlphaNode::Description> Alpha(std::vector<std::string> targets, float from,
                                                               float alphaFrom, float to, float alphaTo) {
        auto d = std::make_shared<CameraAlphaNode::Description>();
        d->id = "alpha";
        d->targets = std::move(targets);
        d->scaleFrom = from, d->scaleAlphaFrom = alphaFrom, d->scaleTo = to, d->scaleAlphaTo = alphaTo;
        return d;
    }
    // Looks only inside object "o"; gives null when the object or the node is missing, or when the
    // node is not a T.
    template <class T>
    T* NodeOf(const std::string& id) {
        SceneObject* object = scene->FindObject("o");
        return object ? dynamic_cast<T*>(object->Root().FindNode(id)) : nullptr;
    }

    BreathNode* breath = nullptr;
};

TEST_F(LegacyNodesTest, BreathOffsetsFollowTheKthSine) {
    ShowOnly(Group("g", 0, 0, 1, {Image("pic", "", 0, 0, 8, 8), Breath("pic")}));
    auto* node = NodeOf<BreathNodeInstance>("breath");
    ASSERT_NE(node, nullptr);
    ASSERT_TRUE(node->HasTarget());
    const auto& materials = node->Materials();
    ASSERT_FALSE(materials.empty());
    EXPECT_EQ(materials.front()->GetShader()->Name(), "Breath");
    for (float t : {0.25f, 0.5f}) {
        node->Update(0.25f);
        // The k-th sine drives the k-th component of both vectors, whichever channel the weight is
        // named after. At t = 0.25 the second sine is sin(1.5), about 0.997: it scales weightRY to
        // about 1.995 in rg.y and weightBY to about 5.985 in ba.y.
        const float s[4] = {std::sin(0 + t * 1), std::sin(1 + t * 2), std::sin(2 + t * 3),
                            std::sin(3 + t * 4)};
        const Host::Vector4 rg = materials.front()->GetVector("_OffsetRG");
        const Host::Vector4 ba = materials.front()->GetVector("_OffsetBA");
        EXPECT_NEAR(rg.x, 1 * s[0], 1e-5f);
        EXPECT_NEAR(rg.y, 2 * s[1], 1e-5f);
        EXPECT_NEAR(rg.z, 3 * s[2], 1e-5f);
        EXPECT_NEAR(rg.w, 4 * s[3], 1e-5f);
        EXPECT_NEAR(ba.x, 5 * s[0], 1e-5f);
        EXPECT_NEAR(ba.y, 6 * s[1], 1e-5f);
        EXPECT_NEAR(ba.z, 7 * s[2], 1e-5f);
        EXPECT_NEAR(ba.w, 8 * s[3], 1e-5f);
    }
}

TEST_F(LegacyNodesTest, BreathWithoutAnImageTargetDoesNothing) {
    ShowOnly(Group("g", 0, 0, 1, {Group("notImage", 0, 0, 1, {}), Breath("notImage")}));
    auto* node = NodeOf<BreathNodeInstance>("breath");
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->HasTarget());
    // Neither call may fail or create a material when the node has no image.
    node->Update(1);
    node->Show(true);
    EXPECT_TRUE(node->Materials().empty());
    ShowOnly(Group("g", 0, 0, 1, {Breath("missing")}));
    EXPECT_FALSE(NodeOf<BreathNodeInstance>("breath")->HasTarget());
}

TEST_F(LegacyNodesTest, CameraAlphaTable) {
    struct Case {
        float from, alphaFrom, to, alphaTo, camera, alpha;
    };
    // Between the scales alpha is interpolated, and beyond them the nearer end holds. The scales
    // may run downwards: from 2 to 1 at 1.5 the progress is (1.5 - 2) / (1 - 2) = 0.5. Equal
    // scales leave no span to divide by, so alpha becomes a step: 0.2 below the scale, 0.8 from
    // the scale on.
    const Case cases[] = {
        {1, 1, 2, 0, 1.5f, 0.5f},
        {1, 1, 2, 0, 3, 0},
        {1, 1, 2, 0, 0.5f, 1},
        {2, 0, 1, 1, 1.5f, 0.5f},
        {1, 0.2f, 1, 0.8f, 0.9f, 0.2f},
        {1, 0.2f, 1, 0.8f, 1, 0.8f},
        {0, 0, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        const float alpha =
            CameraAlphaNode::AlphaAt(*Alpha({}, c.from, c.alphaFrom, c.to, c.alphaTo), c.camera);
        EXPECT_FALSE(std::isnan(alpha));
        EXPECT_NEAR(alpha, c.alpha, 1e-6f) << c.from << ".." << c.to << " at " << c.camera;
    }
}

TEST_F(LegacyNodesTest, CameraAlphaFadesTheImagesOfAGroupOnly) {
    ShowOnly(Group("g", 0, 0, 1,
                   {Group("faded", 0, 0, 1, {Image("a", "", 0, 0, 8, 8), Probe("p", "bg")}),
                    Image("b", "", 0, 0, 8, 8), Alpha({"faded"}, 1, 1, 2, 0)}));
    auto* alpha = NodeOf<CameraAlphaNodeInstance>("alpha");
    ASSERT_NE(alpha, nullptr);
    // The group resolves to the one image below it; the probe beside that image is not counted.
    EXPECT_EQ(alpha->TargetCount(), 1u);
    Scene().GetCameraNode()->SetScale(1.5f);
    alpha->Update(0.1f);
    EXPECT_NEAR(ImageOf("a")->GetMaterials().front()->GetColor().a, 0.5f, 1e-6f);
    EXPECT_EQ(ImageOf("b")->GetMaterials().front()->GetColor().a, 1.0f);
}

TEST_F(LegacyNodesTest, CameraAlphaLetsGoOfImagesThatWereDestroyed) {
    ShowOnly(Group("g", 0, 0, 1, {Image("a", "", 0, 0, 8, 8), Alpha({"a"}, 1, 1, 2, 0)}));
    auto* alpha = NodeOf<CameraAlphaNodeInstance>("alpha");
    ASSERT_EQ(alpha->TargetCount(), 1u);
    auto* group = NodeOf<TransformNodeInstance>("g");
    // The list names the children to keep: the image goes, while the alpha node stays alive for
    // the checks that follow.
    group->PruneChildren({alpha->InternedId()});
    host.RunFrame();
    EXPECT_EQ(alpha->TargetCount(), 0u);
    alpha->Update(0.1f);
}

}  // namespace
}  // namespace Quillane::Player
