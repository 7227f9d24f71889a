/*
 * Checks how a pointer grabs, drags and lets go of a bone, from the angle arithmetic up to mouse
 * input passing through a shown node. The helpers build interaction descriptions, ShowWith shows
 * the hero with them, and the tests reach the live interactions through the node. Some drive
 * TryGrab, Move or Spring directly on the armature, while the last one feeds host input and lets
 * Update do the work. Results are read back as the bone's offset or the interaction's pointerId.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "scene/dragonbones/BoneInteraction.h"
#include "tests/scene/dragonbones/DragonBonesFixture.h"

namespace Quillane::Testing {
namespace {

using namespace Player;
using namespace Player::Scene2DNodes;
using Interaction = DragonbonesNode::Interaction;

std::shared_ptr<Interaction> Pull(const char* bone, float limitX, float limitY, float limitR, float radius) {
    auto i = std::make_shared<Interaction>();
    i->bone = bone;
    i->limitX = limitX;
    i->limitY = limitY;
    i->limitR = limitR;
    i->interactRadius = radius;
    return i;
}

// Passes a radius of 0, so that the rectangle alone decides whether a point grabs the bone.
std::shared_ptr<Interaction> Area(const char* bone, float x, float y, float w, float h) {
    auto i = Pull(bone, 5, 5, 0, 0);
    i->interactArea = std::make_shared<DragonbonesNode::Area>();
    *i->interactArea = {};
    i->interactArea->x = x;
    i->interactArea->y = y;
    i->interactArea->w = w;
    i->interactArea->h = h;
    return i;
}

class BoneInteractionTest : public DragonBonesFixture {
protected:
    // The interactions go into the description before Show, because the node is built there. Each
    // call starts the scene again, so take the node, its armature and its interactions afresh
    // afterwards.
    DragonbonesNodeInstance* ShowWith(std::vector<std::shared_ptr<Interaction>> interactions) {
        auto d = Hero();
        d->interaction = std::move(interactions);
        Show({d});
        return Node();
    }
};

// Angles come back within half a turn either side of zero: 3π/2 loses a full turn and becomes
// -π/2, 7 becomes about 0.717, and -π stays as it is.
TEST(BoneInteractionAngles, NormalizeAngle) {
    const float pi = 3.1415927f;
    struct Row {
        float in, want;
    } rows[] = {
        {0, 0},          {pi / 2, pi / 2}, {-pi, -pi},     {3 * pi / 2, -pi / 2}, {-3 * pi / 2, pi / 2},
        {4, 4 - 2 * pi}, {-4, 2 * pi - 4}, {7, 7 - 2 * pi}};
    for (const Row& row : rows)
        EXPECT_NEAR(BoneInteraction::NormalizeAngle(row.in), row.want, 1e-4f) << row.in;
}

// The hero has no bone called tail, and root is refused although it exists, which leaves one of
// the three entries.
TEST_F(BoneInteractionTest, RootBonesAndMissingBonesAreDropped) {
    DragonbonesNodeInstance* node =
        ShowWith({Pull("root", 5, 5, 0, 10), Pull("tail", 5, 5, 0, 10), Pull("head", 5, 5, 0, 10)});
    ASSERT_TRUE(node->Interactions());
    ASSERT_EQ(node->Interactions()->size(), 1u);
    EXPECT_EQ(node->Interactions()->front().interaction->bone, "head");
}

TEST_F(BoneInteractionTest, GrabRows) {
    // head sits at (16, 20) in the armature's space.
    struct Row {
        const char* what;
        std::vector<std::shared_ptr<Interaction>> list;
        Host::Vector2 at;
        int grabbed;  // index in description order, -1 none
    } rows[] = {
        {"overlap: the later one", {Area("head", 0, 0, 10, 10), Area("head", 2, 0, 10, 10)}, {17, 20}, 1},
        {"outside both", {Area("head", 0, 0, 2, 2), Area("head", 0, 0, 2, 2)}, {30, 30}, -1},
        {"radius inside", {Pull("head", 5, 5, 0, 3)}, {17, 21}, 0},
        {"radius 0.01 never", {Pull("head", 5, 5, 0, 0.01f)}, {16, 20}, -1},
    };
    for (Row& row : rows) {
        const std::size_t count = row.list.size();
        DragonbonesNodeInstance* node = ShowWith(row.list);
        // The node holds its interactions in reverse description order and the loop stops at the
        // first grab, so of two overlapping areas the one described later wins.
        auto& list = *node->Interactions();
        for (BoneInteraction& i : list)
            if (i.TryGrab(*node->GetArmature(), 3, row.at)) break;
        int grabbed = -1;
        // Turns a position in the node's list back into a description index: with two entries, k =
        // 0 gives 2 - 1 - 0 = 1.
        for (std::size_t k = 0; k < list.size(); ++k)
            if (list[k].pointerId == 3) grabbed = static_cast<int>(count - 1 - k);
        EXPECT_EQ(grabbed, row.grabbed) << row.what;
    }
}

// Pointer travel is damped as well as limited: 10 units give an offset of 3, while 100 units stop
// at 5. In the rotation row the pointer swings a quarter turn about the head at (16, 20) and the
// bone stops at its 30° limit.
TEST_F(BoneInteractionTest, DragLimitRows) {
    struct Row {
        const char* what;
        float limitX, limitY, limitR;
        Host::Vector2 from, to;
        float wantX, wantY, wantR;  // the offset in the file's axes (y down), radians
    } rows[] = {
        {"x off: x pinned", 0, 5, 0, {16, 20}, {56, 20}, 0, 0, 0},
        {"y within its limit, pointer up is minus", 0, 5, 0, {16, 20}, {16, 30}, 0, -3, 0},
        {"y stops at the limit", 0, 5, 0, {16, 20}, {16, 120}, 0, -5, 0},
        {"x with resistance", 5, 0, 0, {16, 20}, {26, 20}, 3, 0, 0},
        // From below the bone round to its right: counter-clockwise, negative in the file.
        {"rotation within 30°", 0, 0, 30, {16, 12}, {26, 20}, 0, 0, -30 * 3.1415927f / 180},
    };
    for (const Row& row : rows) {
        // The radius of 12 lets the rotation row take hold 8 units below the bone.
        DragonbonesNodeInstance* node = ShowWith({Pull("head", row.limitX, row.limitY, row.limitR, 12)});
        DragonBones::Armature& armature = *node->GetArmature();
        BoneInteraction& i = node->Interactions()->front();
        ASSERT_TRUE(i.TryGrab(armature, 0, row.from)) << row.what;
        i.Move(armature, row.to);
        const int bone = armature.FindBone("head");
        EXPECT_NEAR(armature.Offset(bone).x, row.wantX, 1e-3f) << row.what;
        EXPECT_NEAR(armature.Offset(bone).y, row.wantY, 1e-3f) << row.what;
        EXPECT_NEAR(armature.OffsetRotation(bone), row.wantR, 1e-3f) << row.what;
    }
}

// Spring works in fixed steps and keeps the remainder in stepTime, which has to end below one
// StepSeconds. Frame time past one second is dropped, so 1 and 2 seconds give exactly the same
// offset and need no tolerance. Each run shows a new node, so no remainder carries over.
TEST_F(BoneInteractionTest, SpringTakesAtMostOneSecondPerFrame) {
    auto run = [this](float dt) {
        DragonbonesNodeInstance* node = ShowWith({Pull("head", 0, 5, 0, 5)});
        DragonBones::Armature& armature = *node->GetArmature();
        BoneInteraction& i = node->Interactions()->front();
        const int bone = armature.FindBone("head");
        armature.SetOffset(bone, {0, 4}, 0);
        i.Spring(armature, dt);
        EXPECT_LT(i.stepTime, BoneInteraction::StepSeconds);
        return armature.Offset(bone).y;
    };
    const float oneSecond = run(1.0f);
    EXPECT_EQ(run(2.0f), oneSecond);
    EXPECT_LT(std::fabs(oneSecond), 4);
}

TEST_F(BoneInteractionTest, MouseDragFollowsAndReleaseFrees) {
    DragonbonesNodeInstance* node = ShowWith({Pull("head", 0, 8, 0, 4)});
    Host::Input& input = host.GetInput();
    DragonBones::Armature& armature = *node->GetArmature();
    const int head = armature.FindBone("head");
    // One canvas unit a screen pixel: the head is at (16, 20) on screen too.
    const Host::Vector2 screen = {16, 20};
    input.PressPrimary(screen.x, screen.y);
    // A tap test in between must not start a second grab.
    node->HitTest(node->BoneWorldPosition("head"));
    // The press becomes a grab during Update, even with no time passing; the mouse has pointerId
    // 0.
    node->Update(0);
    BoneInteraction& i = node->Interactions()->front();
    EXPECT_EQ(i.pointerId, 0);
    // A new input frame separates the move from the press. Ten units up are damped to 3, as in the
    // drag rows, which puts the head at 20 + 3 = 23.
    input.BeginFrame();
    input.MovePointer(screen.x, screen.y + 10);
    node->Update(1.0f / 30);
    EXPECT_NEAR(armature.GlobalPosition(head).y, 23, 1e-3f);
    input.BeginFrame();
    input.ReleasePrimary();
    node->Update(1.0f / 30);
    // -1 marks an interaction that no pointer holds.
    EXPECT_EQ(i.pointerId, -1);
}

}  // namespace
}  // namespace Quillane::Testing
