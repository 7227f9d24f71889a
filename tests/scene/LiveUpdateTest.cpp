/*
 * Checks how new node descriptions reach objects that are already in the scene. One test asks for
 * the decision alone: can the live nodes take the change in place? The others play a two-state
 * chapter, swap the description table under the running story and look at the object afterwards.
 * Play has to come before Update, because it creates the object on which the update acts.
 */
#include "scene/LiveUpdate.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/Engine.h"
#include "scene/AnchorNode.h"
#include "scene/TransformNode.h"
#include "scene/TransformNodeInstance.h"
#include "scene/VariantsNode.h"
#include "tests/scene/ImageSceneFixture.h"
#include "tests/support/ChapterBuilder.h"

namespace Quillane::Player {
namespace {

using namespace Scene2DNodes;
using Testing::ChapterBuilder;
using Testing::Plain;
using DescriptionPtr = std::shared_ptr<NodeDescription>;

DescriptionPtr Variants(std::string id, std::vector<std::pair<std::string, DescriptionPtr>> values) {
    auto variants = std::make_shared<VariantsNode::Description>();
    variants->id = std::move(id);
    variants->name = "mood";
    for (auto& [key, child] : values) variants->values.Set(key, child);
    return variants;
}

class LiveUpdateTest : public Testing::ImageSceneFixture {
protected:
    LiveUpdateTest() : ImageSceneFixture(false) {}

    // Two states: A adds object "o" of description d, B adds nothing; the story plays A.
    SceneObject* Play(DescriptionPtr description) {
        Start(size, size, {"bg", "fg"}, {description});
        Engine::SetChapter(ChapterBuilder("ch")
                               .State("A", {Add("o", description->id), Plain("a-end", 50)})
                               .State("B", {Plain("b", 0)})
                               .Build(),
                           nullptr);
        Engine::Jump("A", true, nullptr);
        Frame();
        SceneObject* object = Build("o", description->id);
        // A half grey, so that a rebuild which lost the object's colour would show: white would
        // read 1, not 0.5.
        Scene().TintObject(*object, {0.5f, 0.5f, 0.5f, 1}, 1.0f);
        return object;
    }
    // New descriptions; true when the update ran to its end inside the call.
    bool Update(DescriptionPtr description) {
        // The flag is read as soon as the call returns, so an update that completes later counts
        // as false.
        bool done = false;
        Scene2D::SetDescriptions(Scene2D::NodeDescriptions{std::move(description)}, [&] { done = true; });
        return done;
    }
    TransformNodeInstance* GroupOf(SceneObject& object, const std::string& id) {
        return dynamic_cast<TransformNodeInstance*>(object.Root().FindNode(id));
    }
};

TEST_F(LiveUpdateTest, WhatAChangeNeeds) {
    // Makes a fresh record on each call, so the leaves compared below can be equal in content but
    // not in address.
    const auto probe = [](float w) { return Image("p", "", 0, 0, w, 10); };
    struct Case {
        std::string label;
        DescriptionPtr before, after;
        bool inPlace;
    };
    // A group's position and scale, or an anchor's position, can change in place. A change below a
    // group, another number of children, another id or kind, other variant keys or another anchor
    // layer needs a rebuild. Records of equal content need none, although they are separate
    // objects.
    const Case cases[] = {
        {"a group moved", Group("g", 1, 2, 1, {probe(5)}), Group("g", 3, 4, 2, {probe(5)}), true},
        {"a leaf inside a group changed", Group("g", 1, 2, 1, {probe(5)}), Group("g", 1, 2, 1, {probe(6)}),
         false},
        {"a child more", Group("g", 0, 0, 1, {probe(5)}), Group("g", 0, 0, 1, {probe(5), Probe("q", "bg")}),
         false},
        {"another id", Group("g", 0, 0, 1, {}), Group("h", 0, 0, 1, {}), false},
        {"another kind", Group("g", 0, 0, 1, {}), Anchor("g", "bg", 0, 0, 1), false},
        {"equal leaves, other records", probe(5), probe(5), true},
        {"variants with a new key", Variants("v", {{"a", probe(5)}}), Variants("v", {{"b", probe(5)}}),
         false},
        {"variants of equal content", Variants("v", {{"a", probe(5)}}), Variants("v", {{"a", probe(5)}}),
         true},
        {"an anchor on another layer", Anchor("n", "bg", 0, 0, 1), Anchor("n", "fg", 0, 0, 1), false},
        {"an anchor moved", Anchor("n", "bg", 0, 0, 1), Anchor("n", "bg", 7, 0, 1), true},
    };
    for (const Case& c : cases) {
        // No live object is passed, so only the verdict is tested.
        EXPECT_EQ(LiveUpdate::PartialUpdate(nullptr, c.before, c.after), c.inPlace) << c.label;
    }
}

TEST_F(LiveUpdateTest, AMovedGroupMovesInPlaceWithoutPausing) {
    SceneObject* object = Play(Group("g", 10, 20, 1, {Image("p", "", 0, 0, 5, 5)}));
    ASSERT_NE(object, nullptr);
    // Kept to compare addresses: the same pointer after the update means that the image node was
    // not created anew.
    const ImageNodeInstance* image = ImageOf("p");
    EXPECT_TRUE(Update(Group("g", 30, 40, 2, {Image("p", "", 0, 0, 5, 5)})));
    TransformNodeInstance* group = GroupOf(*object, "g");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetPosition().x, 30);
    EXPECT_EQ(group->GetPosition().y, 40);
    EXPECT_EQ(group->GetScale(), 2);
    EXPECT_EQ(ImageOf("p"), image) << "nothing rebuilt";
    EXPECT_FALSE(Engine::IsPaused());
}

TEST_F(LiveUpdateTest, AChangedLeafRebuildsTheObjectKeepingItsState) {
    SceneObject* object = Play(Group("g", 10, 20, 1, {Image("p", "", 0, 0, 5, 5)}));
    ASSERT_NE(object, nullptr);
    // This state is not part of the description, so a rebuild has to carry it over. The object
    // itself outlives the update; only its nodes are replaced, which is why the image is looked up
    // again below.
    object->Root().SetPosition(12, 3);
    object->SetShown(false);
    object->variables["mood"] = "calm";
    const auto updated = Group("g", 10, 20, 1, {Image("p", "", 0, 0, 9, 9)});
    EXPECT_TRUE(Update(updated));
    ASSERT_NE(ImageOf("p"), nullptr);
    EXPECT_EQ(ImageOf("p")->Description().w, 9);
    // The object holds the new record itself, not a copy.
    EXPECT_EQ(object->description, updated);
    EXPECT_FALSE(object->IsShown());
    EXPECT_EQ(object->Root().GetPosition().x, 12);
    EXPECT_EQ(object->variables["mood"], "calm");
    EXPECT_NEAR(ImageOf("p")->GetMaterials().front()->GetColor().r, 0.5f, 1e-6f)
        << "the object's colour again";
    EXPECT_FALSE(Engine::IsPaused());
}

TEST_F(LiveUpdateTest, ObjectsWithoutADescriptionInTheNewTableStay) {
    SceneObject* object = Play(Group("g", 10, 20, 1, {Image("p", "", 0, 0, 5, 5)}));
    const DescriptionPtr before = object->description;
    const ImageNodeInstance* image = ImageOf("p");
    // The new table has no "g", so the object built from it keeps its old record and its nodes,
    // and the update still completes.
    EXPECT_TRUE(Update(Group("other", 0, 0, 1, {})));
    EXPECT_EQ(object->description, before);
    EXPECT_EQ(ImageOf("p"), image);
}

}  // namespace
}  // namespace Quillane::Player
