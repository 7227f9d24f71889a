/*
 * Checks the skeleton's path from data to drawing with small poses whose results can be worked out
 * by hand. Bones get their world transforms first, displays are bound to atlas regions, and a draw
 * list is then built from the posed skeleton and queried. UpdateWorldTransform has to run after a
 * pose or offset changes and before the list is built. The last test covers the check that turns
 * down data with broken references.
 */
#include <gtest/gtest.h>

#include <memory>

#include "scene/skeleton/BoundDisplay.h"
#include "scene/skeleton/Curve.h"
#include "scene/skeleton/DrawList.h"
#include "scene/skeleton/Skeleton.h"
#include "scene/skeleton/SkeletonCheck.h"

namespace Quillane::Player::Skeletal {
namespace {

using Host::Vector2;

// The parent is an index into the same bone list, with -1 for a root, and must be lower than the
// bone's own index. Rotation is in degrees.
BoneData Bone(const char* name, int parent, float x, float y, float rotation, float sx = 1, float sy = 1) {
    return {name, parent, x, y, rotation, sx, sy};
}

SlotData Slot(const char* name, int bone) {
    SlotData slot;
    slot.name = name;
    slot.bone = bone;
    return slot;
}

// Fills the first value alone, which is enough for a rotation key; the others keep their defaults.
Key At(float time, float value) {
    Key key;
    key.time = time;
    key.values[0] = value;
    return key;
}

BoneTimeline Rotation(std::vector<Key> keys) {
    BoneTimeline timeline;
    timeline.property = BoneTimeline::Property::Rotate;
    timeline.keys = std::move(keys);
    return timeline;
}

void ExpectNear(Vector2 got, Vector2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-4f);
    EXPECT_NEAR(got.y, want.y, 1e-4f);
}

TEST(SkeletonCore, ThreeBoneChainWithRotationAndNonUniformScale) {
    auto data = std::make_shared<SkeletonData>();
    // Root at (10, 0) turned 90° and stretched 2 along its x: its x axis points up, two
    // units long; its y axis points left.
    data->bones = {Bone("root", -1, 10, 0, 90, 2, 1), Bone("arm", 0, 5, 0, 0), Bone("hand", 1, 0, 3, 90)};
    Skeleton skeleton(data);
    skeleton.UpdateWorldTransform();
    const auto& bones = skeleton.Bones();
    // The arm lies 5 along the root's x, which is doubled and points up: (10, 0) + (0, 10). The
    // hand lies 3 along y, which points left, so x falls from 10 to 7.
    ExpectNear({bones[1].world.x0, bones[1].world.y0}, {10, 10});
    ExpectNear({bones[2].world.x0, bones[2].world.y0}, {7, 10});
    // One unit along the hand's x: up in the arm's space, which the root turns to the left.
    ExpectNear(bones[2].world.Apply({1, 0}), {6, 10});
}

TEST(SkeletonCore, OffsetsAddToThePose) {
    auto data = std::make_shared<SkeletonData>();
    data->bones = {Bone("root", -1, 0, 0, 0), Bone("tail", 0, 4, 0, 0)};
    Skeleton skeleton(data);
    // The offsets join the pose: x becomes 4 + 1 = 5 and the rotation 0 + 90, so (2, 0) turns into
    // (0, 2) and lands at (5, 2).
    skeleton.Bones()[1].offsetX = 1;
    skeleton.Bones()[1].offsetRotation = 90;
    skeleton.UpdateWorldTransform();
    ExpectNear(skeleton.Bones()[1].world.Apply({2, 0}), {5, 2});
}

TEST(SkeletonCore, CurveValues) {
    struct Row {
        Curve curve;
        float at;
        float want;
    } rows[] = {
        {Curve::Bezier(0.5f, 0, 0.5f, 0), 0.5f, 0.125f},  // t = ½ gives x = ½, y = t³
        {Curve::Bezier(0.25f, 0, 0.75f, 1), 0.5f, 0.5f},
        {Curve{}, 0.3f, 0.3f},
        {Curve::Stepped(), 0.7f, 0.0f},
    };
    // The second curve is symmetric about its middle, so ½ stays ½. A default curve is linear, and
    // a stepped one still gives 0 at 0.7.
    for (const Row& row : rows) EXPECT_NEAR(row.curve.At(row.at), row.want, 1e-4f);
}

TEST(SkeletonCore, WeightedVertexBetweenTwoBones) {
    auto data = std::make_shared<SkeletonData>();
    data->bones = {Bone("a", -1, 0, 0, 0), Bone("b", -1, 10, 0, 90)};
    data->slots = {Slot("skin", 0)};
    DisplayData mesh;
    mesh.kind = DisplayData::Kind::Mesh;
    mesh.name = "m";
    // One count per vertex: the first takes two entries of weights and the others one each, so the
    // counts must add up to the 4 entries. An entry holds the bone, the position in that bone's
    // space and the share.
    mesh.weightCounts = {2, 1, 1};
    mesh.weights = {{0, 1, 0, 0.25f}, {1, 2, 0, 0.75f}, {0, 0, 0, 1}, {1, 0, 0, 1}};
    mesh.uvs = {{0, 0}, {1, 0}, {0, 1}};
    mesh.triangles = {0, 1, 2};
    TextureAtlas atlas;
    atlas.pages = {{"p.png", 16, 16}};
    atlas.regions = {{"m", 0, 0, 0, 16, 16}};
    Skeleton skeleton(data);
    // The region is found by name, so the mesh and the region are both called "m".
    skeleton.Slots()[0].displays = {BoundDisplay::Bind(mesh, atlas, 0)};
    skeleton.Slots()[0].displayIndex = 0;
    skeleton.UpdateWorldTransform();
    DrawList list;
    list.Build(skeleton);
    ASSERT_EQ(list.Batches().size(), 1u);
    const Host::Vector3 v = list.Batches()[0].positions[0];
    // ¼ of (1, 0) through a, ¾ of (2, 0) through b = (10, 2).
    ExpectNear({v.x, v.y}, {7.75f, 1.5f});
}

TEST(SkeletonCore, RotationKeysTakeTheShortestWay) {
    auto data = std::make_shared<SkeletonData>();
    data->bones = {Bone("root", -1, 0, 0, 0)};
    AnimationData turn;
    turn.name = "turn";
    turn.duration = 1;
    turn.bones = {Rotation({At(0, 170), At(1, -170)})};
    Skeleton skeleton(data);
    skeleton.ApplyAnimation(turn, 0.5f, 1);
    // From 170 to -170 the short way is 20 degrees through 180, not 340 through 0. Halfway may
    // come out as 180 or -180, hence the absolute value.
    EXPECT_NEAR(std::abs(skeleton.Bones()[0].pose.rotation), 180, 1e-3f);
}

TEST(SkeletonCore, RotatedRegionMapsItsCornersUpright) {
    // A 4 × 2 picture stored turned a quarter clockwise at (8, 0) of a 16 × 16 page: it
    // takes 2 × 4 there, and its top left corner lies at the stored rectangle's top right.
    TextureAtlas atlas;
    atlas.pages = {{"p.png", 16, 16}};
    // The width and height are those of the stored, turned rectangle, 2 × 4, while the corners
    // below span the upright 4 × 2 picture around its centre.
    AtlasRegion region{"r", 0, 8, 0, 2, 4, true};
    atlas.regions = {region};
    DisplayData display;
    display.name = "r";
    const BoundDisplay bound = BoundDisplay::Bind(display, atlas, 0);
    ExpectNear(bound.corners[0], {-2, -1});
    ExpectNear(bound.corners[2], {2, 1});
    // v runs upwards, so the page's top row is v = 1 and 4 pixels down is 1 - 4 / 16 = 0.75.
    ExpectNear(bound.cornerUvs[3], {10.0f / 16, 1});      // picture top left
    ExpectNear(bound.cornerUvs[0], {8.0f / 16, 1});       // picture bottom left
    ExpectNear(bound.cornerUvs[2], {10.0f / 16, 0.75f});  // picture top right
}

TEST(SkeletonCore, ProbeFindsTheFrontMostTriangle) {
    auto data = std::make_shared<SkeletonData>();
    data->bones = {Bone("root", -1, 0, 0, 0)};
    data->slots = {Slot("back", 0), Slot("front", 0)};
    TextureAtlas atlas;
    // The two regions lie on different pages, which is why two batches are expected and why the
    // page number tells which slot was hit.
    atlas.pages = {{"a.png", 8, 8}, {"b.png", 8, 8}};
    atlas.regions = {{"back", 0, 0, 0, 8, 8}, {"front", 1, 0, 0, 4, 4}};
    DisplayData back, front;
    back.name = "back";
    front.name = "front";
    Skeleton skeleton(data);
    skeleton.Slots()[0].displays = {BoundDisplay::Bind(back, atlas, 0)};
    skeleton.Slots()[1].displays = {BoundDisplay::Bind(front, atlas, 0)};
    skeleton.Slots()[0].displayIndex = skeleton.Slots()[1].displayIndex = 0;
    skeleton.UpdateWorldTransform();
    DrawList list;
    list.Build(skeleton);
    ASSERT_EQ(list.Batches().size(), 2u);
    // The front square covers -2 to 2 and the back one -4 to 4. So (1, 1) is in both and the later
    // slot wins, (3, 3) is in the back one alone, and (5, 0) is outside both.
    EXPECT_EQ(list.Probe({1, 1})->page, 1);
    EXPECT_EQ(list.Probe({3, 3})->page, 0);
    EXPECT_FALSE(list.Probe({5, 0}).has_value());
    Host::Bounds box;
    ASSERT_TRUE(list.GetBounds(box));
    ExpectNear({box.min.x, box.max.y}, {-4, 4});
}

TEST(SkeletonCore, CheckRefusesBadReferences) {
    // Builds fresh data at every call, so the damage done by one row doesn't carry over to the
    // next.
    const auto sound = [] {
        SkeletonData d;
        d.bones = {Bone("root", -1, 0, 0, 0), Bone("arm", 0, 0, 0, 0)};
        d.slots = {Slot("s", 1)};
        DisplayData mesh;
        mesh.kind = DisplayData::Kind::Mesh;
        mesh.name = "m";
        mesh.vertices = {{0, 0}, {1, 0}, {0, 1}};
        mesh.uvs = {{0, 0}, {1, 0}, {0, 1}};
        mesh.triangles = {0, 1, 2};
        d.skins = {{"default", {{0, {mesh}}}}};
        d.defaultSkin = 0;
        return d;
    };
    // The unspoiled data must pass first; otherwise the refusals below could come from something
    // other than the change a row makes.
    EXPECT_FALSE(SkeletonCheck::Problem(sound()).has_value());
    struct Row {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. Several rows go
        // just one past the end: bone 2 of 2 bones, vertex 3 of 3, slot 1 of 1.
        void (*spoil)(SkeletonData&);
    } rows[] = {
        {"parent after child", [](SkeletonData& d) { d.bones[0].parent = 1; }},
        {"parent out of range", [](SkeletonData& d) { d.bones[1].parent = 7; }},
        {"slot on a missing bone", [](SkeletonData& d) { d.slots[0].bone = 2; }},
        {"triangle past vertices", [](SkeletonData& d) { d.skins[0].slots[0].displays[0].triangles[2] = 3; }},
        {"uvs short", [](SkeletonData& d) { d.skins[0].slots[0].displays[0].uvs.pop_back(); }},
        {"skin on a missing slot", [](SkeletonData& d) { d.skins[0].slots[0].slot = 1; }},
        {"keys out of order",
         [](SkeletonData& d) {
             AnimationData animation;
             animation.duration = 1;
             // Both times lie within the duration of 1, so their order, 0.5 before 0.25, is what
             // is wrong with them.
             animation.bones = {Rotation({At(0.5f, 0), At(0.25f, 0)})};
             d.animations = {animation};
         }},
    };
    for (const Row& row : rows) {
        SkeletonData data = sound();
        row.spoil(data);
        EXPECT_TRUE(SkeletonCheck::Problem(data).has_value()) << row.what;
    }
}

}  // namespace
}  // namespace Quillane::Player::Skeletal
