/*
 * Tests two kinds of scene nodes that depend on other parts of a scene: anchors, which report a
 * place and scale in world units, and animations, which play on another node found by its ID. Each
 * test starts a canvas with groups of descriptions, adds objects, builds them and then looks at
 * the nodes or at the fixture's log of plays. Because the log keeps growing, the replay test
 * clears it once and counts from there.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scene/AnchorNode.h"
#include "scene/AnchorNodeInstance.h"
#include "scene/AnimationNode.h"
#include "scene/VariantsNode.h"
#include "tests/scene/SceneFixture.h"

namespace Quillane::Player {
namespace {

using Scene2DNodes::AnchorNode;
using Scene2DNodes::AnchorNodeInstance;
using Scene2DNodes::AnimationNode;
using Scene2DNodes::VariantsNode;

class AnchorAnimationTest : public Testing::SceneFixture {
protected:
    static Description Animation(std::string id, std::string target, std::string animation) {
        auto node = std::make_shared<AnimationNode::Description>();
        node->id = std::move(id);
        node->targetID = std::move(target);
        node->animation = std::move(animation);
        // These settings reach the log line the replay test compares, where "body wave 2 1 1.5
        // 0.25 once" holds track 2, speed 1.5, mix 0.25 and, for loop = false, once.
        node->track = 2;
        node->speed = 1.5f;
        node->mix = 0.25f;
        node->loop = false;
        return node;
    }
    static Description Skeleton(std::string id) {
        auto skeleton = std::make_shared<Testing::FakeSkeletonNode::Description>();
        skeleton->id = std::move(id);
        return skeleton;
    }
};

TEST_F(AnchorAnimationTest, AnchorsReportTheirLayersWorldPlace) {
    Start(1000, 600, {"bg"},
          {Group("g", 100, 50, 2, {Anchor("head", "bg", 10, 20, 0.5f), Anchor("lost", "nowhere", 1, 1, 1)})});
    Begin({Add("o", "g")});
    SceneObject* object = Build("o", "g");
    // Moving the root as well makes the anchor's place a sum over the whole chain: x = 200 + 100 +
    // 2 × 10 = 320 canvas units.
    object->Root().SetPosition(200, 0);

    // Canvas to world: s = 10 / 600, origin at (-500 s, -300 s).
    const float s = 10.0f / 600;
    auto* head = dynamic_cast<AnchorNodeInstance*>(object->Root().FindNode("head"));
    ASSERT_NE(head, nullptr);
    // With s = 1/60 the expected place is (-180 / 60, -210 / 60) = (-3, -3.5).
    const Host::Vector2 p = head->WorldPosition();
    EXPECT_NEAR(p.x, (200 + 100 + 2 * 10 - 500) * s, 1e-4f);
    EXPECT_NEAR(p.y, (50 + 2 * 20 - 300) * s, 1e-4f);
    EXPECT_NEAR(head->WorldScale(), s * 2 * 0.5f, 1e-6f);

    object->Root().SetFlip(true);
    EXPECT_NEAR(head->WorldScale(), s * 2 * 0.5f, 1e-6f) << "a mirrored layer still gives a positive scale";

    // An anchor whose layer cannot be supplied makes no node, yet stays in the list.
    auto* group = dynamic_cast<Scene2DNodes::TransformNodeInstance*>(object->Root().FindChild("g"));
    auto* lost = dynamic_cast<AnchorNodeInstance*>(group->FindChild("lost"));
    ASSERT_NE(lost, nullptr);
    EXPECT_EQ(lost->WorldPosition(), (Host::Vector2{0, 0}));
    EXPECT_EQ(lost->WorldScale(), 1.0f);
    EXPECT_EQ(group->Children().size(), 2u);
}

TEST_F(AnchorAnimationTest, AnimationsPlayOnEveryChangeFromHiddenToShown) {
    Start(1000, 600, {"bg"},
          {Group("g", 0, 0, 1, {Skeleton("body"), Animation("wave", "body", "wave")}),
           Group("early", 0, 0, 1, {Animation("first", "late", "run"), Skeleton("late")})});
    Begin({Add("o", "g"), Add("e", "early")});
    Build("o", "g");
    EXPECT_EQ(log.plays, (std::vector<std::string>{"body wave 2 1 1.5 0.25 once"}))
        << "plays as soon as it is made";

    log.plays.clear();
    SetVars("o", {{"any", "1"}});
    EXPECT_EQ(log.plays.size(), 1u) << "a rebuild hides and shows the children, which replays";

    Scene().FindObject("o")->Root().Show(false);
    Scene().FindObject("o")->Root().Show(true);
    EXPECT_EQ(log.plays.size(), 1u) << "hiding an ancestor does not reach it";

    Build("e", "early");
    EXPECT_EQ(log.plays.size(), 1u) << "an animation made before its target plays nothing";
    // The group early lists the animation ahead of its skeleton, so at the first build the target
    // did not exist yet; the rebuild hides and shows the children once it does.
    SetVars("e", {{"any", "1"}});
    EXPECT_EQ(log.plays.back(), "late run 2 1 1.5 0.25 once") << "until it is hidden and shown again";
}

}  // namespace
}  // namespace Quillane::Player
