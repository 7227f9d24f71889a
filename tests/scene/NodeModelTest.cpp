/*
 * Checks the groundwork of the scene's node model: the table that numbers node names, the registry
 * that finds a factory by the exact type of a description, the saturation formula, and the root
 * node of a scene object. The table and the formula are tested bare. The registry needs a host,
 * because its factories are components that register when enabled and leave when disabled. The
 * root is tested in a started scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "resources/binary/RecordDeclaration.h"
#include "scene/CameraNode.h"
#include "scene/NodeFactoryRegistry.h"
#include "scene/NodeIdTable.h"
#include "scene/Scene2D.h"
#include "tests/scene/SceneFixture.h"

namespace Quillane::Player {
namespace {

using Scene2DNodes::NodeDescription;
using Scene2DNodes::TransformNode;

TEST(NodeIdTableTest, InternsInOrderOfFirstRequest) {
    NodeIdTable table;
    EXPECT_EQ(table.Intern("", true), -1);
    EXPECT_EQ(table.Size(), 0u);
    // With false as the second argument an unknown name is only looked up, so "a" still gets 0 on
    // the next line.
    EXPECT_EQ(table.Intern("a", false), -1);
    EXPECT_EQ(table.Intern("a", true), 0);
    EXPECT_EQ(table.Intern("b", true), 1);
    EXPECT_EQ(table.Intern("a", true), 0);
    EXPECT_EQ(table.Intern("a", false), 0);
    EXPECT_EQ(table.Intern("c", false), -1);
    EXPECT_EQ(table.Size(), 2u);
    // Clearing starts the numbers again: "b" had 1 and now gets 0, so a number kept from before
    // may stand for another name.
    table.Clear();
    EXPECT_EQ(table.Intern("b", true), 0);
}

// A kind derived from the group's, served only by a factory of its own.
class DerivedGroupDescription final : public TransformNode::Description {
    QUILLANE_RECORD()
};

// Built once, on the first call. It names the group's description as its base, while the C++ type,
// which the registry goes by, stays different.
const TypeInfo& DerivedGroupDescription::StaticType() {
    static const TypeInfo type = RecordDeclaration<DerivedGroupDescription, TransformNode::Description>(
                                     "Quillane.Testing.DerivedGroup")
                                     .Build();
    return type;
}

TEST(NodeFactoryRegistryTest, MatchesExactKindsAndKeepsTheFirstFactory) {
    Host::ScopedContext context;
    Host::Host host;
    TransformNode& first = host.CreateObject("first").AddComponent<TransformNode>();
    TransformNode& second = host.CreateObject("second").AddComponent<TransformNode>();
    NodeFactoryRegistry& factories = Scene2DGlobals::Current().factories;

    const TransformNode::Description group;
    const DerivedGroupDescription derived;
    const NodeDescription plain;
    struct Case {
        const char* what;
        const NodeDescription& description;
        Scene2DNodes::INodeFactory* expected;
    };
    const Case cases[] = {
        {"the first registration wins", group, &first},
        {"a derived kind is not served by its base's factory", derived, nullptr},
        {"the base description has no factory", plain, nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(factories.Find(c.description), c.expected) << c.what;

    factories.Unregister(typeid(TransformNode::Description), second);
    EXPECT_EQ(factories.Find(group), &first) << "a foreign unregister is ignored";
    // When the first factory leaves, the second does not move up by itself, although it is active.
    // It has to be switched off and on to register again, now that the slot is free.
    first.Object().SetActive(false);
    EXPECT_EQ(factories.Find(group), nullptr) << "a disabled factory leaves";
    second.Object().SetActive(false);
    second.Object().SetActive(true);
    EXPECT_EQ(factories.Find(group), &second);
}

TEST(SaturateTest, BlendsFromGreyUnclamped) {
    struct Case {
        Host::Color colour;
        float saturation;
        Host::Color expected;
    };
    // Each channel becomes grey + (channel - grey) * saturation. Pure red has a grey of 0.299, so
    // at 2 its red is 0.299 + 0.701 * 2 = 1.701 and its green 0.299 - 0.299 * 2 = -0.299. Alpha is
    // blended against 1 in the same way: 1 + (0 - 1) * 2 = -1.
    const Case cases[] = {
        {{1, 0, 0, 0.5f}, 0, {0.299f, 0.299f, 0.299f, 1}},
        {{1, 0, 0, 0}, 2, {1.701f, -0.299f, -0.299f, -1}},
        {{0.2f, 0.4f, 0.6f, 0.8f}, 1, {0.2f, 0.4f, 0.6f, 0.8f}},
    };
    for (const Case& c : cases) {
        const Host::Color got = Scene2D::Saturate(c.colour, c.saturation);
        EXPECT_NEAR(got.r, c.expected.r, 1e-5f);
        EXPECT_NEAR(got.g, c.expected.g, 1e-5f);
        EXPECT_NEAR(got.b, c.expected.b, 1e-5f);
        EXPECT_NEAR(got.a, c.expected.a, 1e-5f);
    }
}

class SceneObjectTest : public Testing::SceneFixture {};

TEST_F(SceneObjectTest, RootHangsBelowTheCameraNodeUnderItsObjectId) {
    Start(1000, 600, {"bg"}, {});
    Begin({Add("hero", "none")});
    SceneObject* hero = Scene().FindObject("hero");
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->Root().Parent(), Scene().GetCameraNode());
    EXPECT_EQ(Scene().GetCameraNode()->FindChild("Object<hero>"), &hero->Root());
    // Asked without creating, so the name must already be in the table; a missing one would give
    // -1.
    EXPECT_EQ(hero->Root().InternedId(), Scene2D::InternId("Object<hero>", false));
}

TEST_F(SceneObjectTest, ResetLeavesTheOffsetOnTheLayersUntilTheNextMove) {
    Start(1000, 600, {"bg"}, {Probe("dot", "bg")});
    Begin({Add("hero", "dot")});
    SceneObject* hero = Build("hero", "dot");
    ASSERT_NE(hero, nullptr);
    hero->Root().SetOffset(5, 0);
    hero->Root().SetExtraScale(-1, 1);
    const Host::Transform* layer = hero->Root().GetLayerTransform("bg");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->LocalPosition().x, 5);
    EXPECT_EQ(layer->LocalScale().x, -1);

    hero->Root().ResetTransform();
    EXPECT_EQ(hero->Root().GetOffset().x, 0);
    EXPECT_EQ(layer->LocalPosition().x, 5) << "the offset lingers until the next position change";
    // Setting the position writes the layer's place anew, without the old offset: x is 1, not 6.
    hero->Root().SetPosition(1, 2);
    EXPECT_EQ(layer->LocalPosition(), (Host::Vector3{1, 2, hero->Root().GetZ()}));
    hero->Root().SetScale(1);
    EXPECT_EQ(layer->LocalScale(), (Host::Vector3{1, 1, 1}));
}

}  // namespace
}  // namespace Quillane::Player
