/*
 * Checks the character node itself: building and tearing down, playing and scrubbing animations,
 * slot display requests, tinting and bounds. Tests show the hero, call the node as the scene
 * would, and read the result from its armature, animation state or materials. Animate with a time
 * from 0 to 1 poses at once, whereas slot requests wait for Update.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "scene/dragonbones/DragonBonesFactory.h"
#include "tests/scene/dragonbones/DragonBonesFixture.h"

namespace Quillane::Testing {
namespace {

using namespace Player;
using namespace Player::Scene2DNodes;

class DragonbonesNodeTest : public DragonBonesFixture {};

// The description names no armature, so the first in the file is taken. The skeleton and atlas are
// in the factory just while the node is being built, and both counts must be back at 0 afterwards.
TEST_F(DragonbonesNodeTest, BuildsTheFirstArmatureAndLeavesNoRegistration) {
    Show({Hero()});
    DragonbonesNodeInstance* node = Node();
    ASSERT_TRUE(node);
    EXPECT_EQ(node->GetArmature()->Data().name, "hero");
    EXPECT_EQ(node->GetLayers(), std::vector<std::string>{"bg"});
    auto& factory = DragonBones::DragonBonesFactory::Current();
    EXPECT_EQ(factory.SkeletonCount(), 0u);
    EXPECT_EQ(factory.AtlasCount(), 0u);
}

// Giving up on the build has to clear the factory too, or the hero's data would stay behind with
// no node to remove it.
TEST_F(DragonbonesNodeTest, MissingArmatureMakesNoNodeAndLeavesNoRegistration) {
    auto d = Hero();
    d->armature = "villain";
    Show({d});
    EXPECT_FALSE(Node());
    auto& factory = DragonBones::DragonBonesFactory::Current();
    EXPECT_EQ(factory.SkeletonCount(), 0u);
    EXPECT_EQ(factory.AtlasCount(), 0u);
}

// A time of -1 plays with the animation's own count; a time from 0 to 1 is a share of its length.
// Wave lasts 0.5 s, so 0.8 and then 0.5 end at 0.25 s. Update advances the endless idle but leaves
// the finite wave where it is. Scrubbing idle restarts it with a count of 1, after which Update no
// longer moves it.
TEST_F(DragonbonesNodeTest, AnimateRows) {
    struct Step {
        const char* name;
        float t;
        float dt;  // Update afterwards
    };
    struct Row {
        const char* what;
        std::vector<Step> steps;
        const char* state;
        int playTimes;
        float current;
    } rows[] = {
        {"endless own count advances", {{"idle", -1, 0.25f}}, "idle", 0, 0.25f},
        {"finite own count stays", {{"wave", -1, 0.25f}}, "wave", 1, 0},
        {"scrub back", {{"wave", 0.8f, 0}, {"wave", 0.5f, 0}}, "wave", 1, 0.25f},
        {"scrub forward", {{"wave", 0.1f, 0}, {"wave", 0.2f, 0}}, "wave", 1, 0.1f},
        {"scrub an endless loop restarts once", {{"idle", -1, 0.3f}, {"idle", 0.5f, 0.25f}}, "idle", 1, 0.5f},
        {"unknown name changes nothing", {{"wave", 0.5f, 0}, {"dance", -1, 0}}, "wave", 1, 0.25f},
    };
    for (const Row& row : rows) {
        Show({Hero()});
        DragonbonesNodeInstance* node = Node();
        ASSERT_TRUE(node);
        for (const Step& step : row.steps) {
            node->Animate(step.name, step.t);
            node->Update(step.dt);
        }
        const auto& state = node->AnimationState();
        ASSERT_TRUE(state) << row.what;
        EXPECT_EQ(state->Name(), row.state) << row.what;
        EXPECT_EQ(state->PlayTimes(), row.playTimes) << row.what;
        EXPECT_NEAR(state->CurrentTime(), row.current, 1e-4f) << row.what;
    }
}

TEST_F(DragonbonesNodeTest, ScrubbingPosesAtOnceAndEmptyNameStops) {
    Show({Hero()});
    DragonbonesNodeInstance* node = Node();
    node->Animate("wave", 0.5f);
    // Half way the head has moved 6 of its 12.
    DragonBones::Armature& armature = *node->GetArmature();
    // Read without an Update, so Animate itself must have posed the bones: 16 + 6 = 22.
    EXPECT_NEAR(armature.GlobalPosition(armature.FindBone("head")).x, 22, 1e-3f);
    node->Animate("idle", -1);
    node->Animate("", -1);
    // Holds its own copy, so the comparison after Update would notice a replaced state. The empty
    // name keeps the state but stops its time at 0.
    const auto state = node->AnimationState();
    node->Update(0.5f);
    EXPECT_EQ(state, node->AnimationState());
    EXPECT_NEAR(state->CurrentTime(), 0, 1e-6f);
    EXPECT_EQ(node->BoneWorldPosition("nose").x, 0);
}

// Requests are held until Update and the last one for a slot wins. No display and an unknown
// display both hide the slot, while a request for an unknown slot leaves hair at its initial 0.
TEST_F(DragonbonesNodeTest, SlotDisplayRequests) {
    struct Request {
        const char* slot;
        std::optional<std::string> display;
    };
    struct Row {
        const char* what;
        std::vector<Request> requests;
        int hair;
    } rows[] = {
        {"last request wins", {{"hair", "long_hair"}, {"hair", "short_hair"}}, 0},
        {"by name", {{"hair", "long_hair"}}, 1},
        {"none hides", {{"hair", std::nullopt}}, -1},
        {"unknown display hides", {{"hair", "mohawk"}}, -1},
        {"unknown slot ignored", {{"tail", "long_hair"}}, 0},
    };
    for (const Row& row : rows) {
        Show({Hero()});
        DragonbonesNodeInstance* node = Node();
        const int hair = node->GetArmature()->FindSlot("hair");
        for (const Request& r : row.requests) node->SetSlotDisplay(r.slot, r.display);
        EXPECT_EQ(node->GetArmature()->DisplayIndex(hair), 0) << row.what << ": nothing before Update";
        node->Update(0);
        EXPECT_EQ(node->GetArmature()->DisplayIndex(hair), row.hair) << row.what;
    }
    const auto* displays = Node()->GetSlotDisplays();
    ASSERT_TRUE(displays);
    // The names come in display index order, which is why long_hair is 1 in the rows above.
    EXPECT_EQ(*displays->Find("hair"), (std::vector<std::string>{"short_hair", "long_hair"}));
}

TEST_F(DragonbonesNodeTest, SaturationKeywordOnlyPastTheTolerance) {
    Show({Hero()});
    DragonbonesNodeInstance* node = Node();
    const auto& material = *node->Materials().front();
    node->SetColor("bg", {0.5f, 0.25f, 1, 0.1f}, 1.0005f);
    EXPECT_FALSE(material.IsKeywordEnabled("SATURATION"));
    EXPECT_EQ(material.GetColor(), (Host::Color{0.5f, 0.25f, 1, 1}));
    node->SetColor("other", {0, 0, 0, 1}, 0.5f);
    EXPECT_FALSE(material.IsKeywordEnabled("SATURATION"));
    node->SetColor("bg", {1, 1, 1, 1}, 0.5f);
    node->SetColor("bg", {1, 1, 1, 1}, 1);
    EXPECT_TRUE(material.IsKeywordEnabled("SATURATION"));
    EXPECT_EQ(material.GetFloat("_Saturation"), 1);
}

TEST_F(DragonbonesNodeTest, BoundsAndDestroy) {
    Show({Hero()});
    DragonbonesNodeInstance* node = Node();
    Host::Bounds bounds;
    ASSERT_TRUE(node->GetBounds(bounds));
    // The transform belongs to the armature's object, so it is used before Destroy lets the
    // armature go. The corners (12, 4) and (20, 28) are in the armature's space, while the bounds
    // are in world space.
    const Host::Transform& place = node->GetArmature()->Object()->GetTransform();
    const Host::Vector3 low = place.TransformPoint({12, 4, 0}), high = place.TransformPoint({20, 28, 0});
    EXPECT_NEAR(bounds.min.x, low.x, 1e-4f);
    EXPECT_NEAR(bounds.min.y, low.y, 1e-4f);
    EXPECT_NEAR(bounds.max.x, high.x, 1e-4f);
    EXPECT_NEAR(bounds.max.y, high.y, 1e-4f);
    node->Show(false);
    // A hidden node reports no bounds, although its armature still exists.
    EXPECT_FALSE(node->GetBounds(bounds));
    node->Destroy();
    EXPECT_TRUE(node->Materials().empty());
    EXPECT_FALSE(node->GetArmature());
}

}  // namespace
}  // namespace Quillane::Testing
