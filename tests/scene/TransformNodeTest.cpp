/*
 * Checks how transform groups handle scale, flip, visibility, lookup, layers and pruning. Most
 * tests build the same small tree, a group g with a probe p and a nested group holding a probe q,
 * then change it through the group or the object's root. Results are read from two sides: the host
 * transforms of the layer objects, and the log in which the probes record updates, colours and
 * destruction.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "scene/TransformNodeInstance.h"
#include "tests/scene/SceneFixture.h"

namespace Quillane::Player {
namespace {

using Scene2DNodes::TransformNodeInstance;

class TransformNodeTest : public Testing::SceneFixture {
protected:
    // An object "o" whose root holds group g (at 10, 20) with probe p on layer bg.
    SceneObject& Object() {
        // The two probes sit on different layers and at different depths, so a test can tell a
        // direct child from a nested one. Each call starts the scene anew, which gives loops a
        // fresh tree.
        Start(1000, 600, {"bg", "fg"},
              {Group("g", 10, 20, 1, {Probe("p", "bg"), Group("inner", 0, 0, 1, {Probe("q", "fg")})})});
        Begin({Add("o", "g")});
        SceneObject* object = Build("o", "g");
        EXPECT_NE(object, nullptr);
        return *object;
    }
    TransformNodeInstance& G(SceneObject& object) {
        return *dynamic_cast<TransformNodeInstance*>(object.Root().FindChild("g"));
    }
};

TEST_F(TransformNodeTest, ScaleFollowsTheFlip) {
    SceneObject& object = Object();
    TransformNodeInstance& g = G(object);
    const Host::Transform* layer = g.GetLayerTransform("bg");
    ASSERT_NE(layer, nullptr);
    struct Step {
        bool flip;
        float scale;
        Host::Vector3 expected;
    };
    const Step steps[] = {
        {true, 2, {-2, 2, 1}},
        {false, 2, {2, 2, 1}},
        {true, 0.5f, {-0.5f, 0.5f, 1}},
    };
    // A flip negates x alone, and GetScale keeps reporting the scale without the sign: scale 2
    // flipped is (-2, 2, 1) on the layer but still 2 here. The layer pointer stays the same
    // through the steps, as the transform is changed in place.
    for (const Step& step : steps) {
        g.SetScale(step.scale);
        g.SetFlip(step.flip);
        EXPECT_EQ(layer->LocalScale(), step.expected);
        EXPECT_EQ(g.GetScale(), step.scale);
    }
}

TEST_F(TransformNodeTest, ResetKeepsTheDepth) {
    SceneObject& object = Object();
    TransformNodeInstance& g = G(object);
    g.SetZ(-3);
    g.SetRotation(45);
    g.SetFlip(true);
    g.ResetTransform();
    const Host::Transform* layer = g.GetLayerTransform("bg");
    // The group's own position of 10, 20 is reset as well; z is the one value that survives.
    EXPECT_EQ(layer->LocalPosition(), (Host::Vector3{0, 0, -3}));
    EXPECT_EQ(layer->LocalEulerAngles(), (Host::Vector3{0, 0, 0}));
    EXPECT_EQ(layer->LocalScale(), (Host::Vector3{1, 1, 1}));
    EXPECT_FALSE(g.GetFlip());
}

TEST_F(TransformNodeTest, HiddenGroupsStopUpdatesButPassEverythingElse) {
    SceneObject& object = Object();
    TransformNodeInstance& g = G(object);
    g.Show(false);
    EXPECT_FALSE(g.GetLayerTransform("bg")->Object().ActiveSelf());
    object.Update(0.1f);
    EXPECT_EQ(log.updates["p"], 0);
    // Sent while the group is still hidden: colour and saturation have to reach the probes now, as
    // showing the group later sends nothing in this test.
    g.SetColor("bg", {0.5f, 0.5f, 0.5f, 1}, 0.25f);
    EXPECT_EQ(log.colours["p"].r, 0.5f);
    EXPECT_EQ(log.saturations["p"], 0.25f);
    g.Show(true);
    object.Update(0.1f);
    // Exactly 1: the update missed while hidden is not made up for.
    EXPECT_EQ(log.updates["p"], 1);
    EXPECT_EQ(log.updates["q"], 1);
}

TEST_F(TransformNodeTest, LayersAreTheChildrensInOrderOfFirstAppearance) {
    Start(1000, 600, {"bg", "fg"},
          {Group("g", 0, 0, 1, {Probe("a", "bg"), Probe("b", "fg"), Probe("c", "bg")}),
           Group("empty", 0, 0, 1, {})});
    Begin({Add("o", "g"), Add("e", "empty")});
    // The third probe is on "bg" again and adds no second entry.
    EXPECT_EQ(Build("o", "g")->Root().GetLayers(), (std::vector<std::string>{"bg", "fg"}));
    EXPECT_TRUE(Build("e", "empty")->Root().GetLayers().empty());
}

TEST_F(TransformNodeTest, FindsOnlyInternedIds) {
    SceneObject& object = Object();
    EXPECT_EQ(object.Root().FindNode("never-seen"), nullptr);
    // Has to follow the search above, since it proves that the failed FindNode left the id
    // unknown.
    EXPECT_EQ(Scene2D::InternId("never-seen", false), -1) << "looking up does not intern";
    EXPECT_NE(object.Root().FindNode("q"), nullptr);
    EXPECT_EQ(object.Root().FindChild("q"), nullptr) << "q is not a direct child";
    // FindNode tests the node it starts from too, and the root's own id is built from the object's
    // id.
    EXPECT_EQ(object.Root().FindNode("Object<o>"), &object.Root());
    EXPECT_EQ(object.Root().FindNode("inner")->InternedId(), Scene2D::InternId("inner", false));
}

TEST_F(TransformNodeTest, NoLayerTransformWhenTheParentCannotSupplyOne) {
    SceneObject& object = Object();
    TransformNodeInstance& g = G(object);
    // "nowhere" is not among the layers given to Start, so no ancestor has a transform to hang a
    // new layer object on. The result is null and no object is made.
    EXPECT_EQ(g.GetOrAdd("nowhere"), nullptr);
    EXPECT_EQ(g.GetLayerTransform("nowhere"), nullptr);
    EXPECT_EQ(g.GetOrAdd(""), nullptr);
    EXPECT_EQ(Scene().GetCameraNode()->GetLayerTransform("nowhere"), nullptr);
}

TEST_F(TransformNodeTest, NewLayerObjectOfAnOffsetRootHasTheOffset) {
    Start(1000, 600, {"bg", "fg"}, {Group("g", 0, 0, 1, {Probe("p", "bg")}), Probe("late", "fg")});
    Begin({Add("o", "g")});
    SceneObject* object = Build("o", "g");
    // Offset and extra scale are set while the root has just its "bg" layer object. The object for
    // "fg" is made later, by BuildNode, and has to take over both values then.
    object->Root().SetOffset(7, 0);
    object->Root().SetExtraScale(-1, 1);
    ASSERT_EQ(object->Root().GetLayerTransform("fg"), nullptr);
    Scene().BuildNode(resources, Scene().FindDescription("late"), object->Root(), object->variables);
    const Host::Transform* fg = object->Root().GetLayerTransform("fg");
    ASSERT_NE(fg, nullptr);
    EXPECT_EQ(fg->LocalPosition().x, 7);
    EXPECT_EQ(fg->LocalScale().x, -1);
}

TEST_F(TransformNodeTest, PruneDestroysWhatIsNotKeptAndDescendsIntoKeptGroups) {
    struct Case {
        const char* what;
        std::vector<std::string> keep;
        std::vector<std::string> remaining;
        int probesDestroyed;
    };
    const Case cases[] = {
        {"an empty set destroys every direct child", {}, {}, 2},
        {"a kept group is pruned in turn", {"g"}, {"g"}, 2},
        {"a kept leaf in a kept group stays", {"g", "p"}, {"g", "p"}, 1},
        {"everything kept", {"g", "p", "inner", "q"}, {"g", "inner", "p", "q"}, 0},
    };
    for (const Case& c : cases) {
        SceneObject& object = Object();
        // Cleared after Object(), so that whatever starting the scene anew destroyed is not
        // counted for this case.
        log = {};
        std::set<std::int32_t> keep;
        // The ids are known by now, since Object() has built the tree; an unknown one would give
        // -1.
        for (const std::string& id : c.keep) keep.insert(Scene2D::InternId(id, false));
        object.Root().PruneChildren(keep);
        std::vector<std::string> remaining;
        // This fixed order decides the order of the ids in the expected lists. A probe inside a
        // destroyed group counts as destroyed too: keeping g and p still loses q along with
        // "inner".
        for (const char* id : {"g", "inner", "p", "q"})
            if (object.Root().FindNode(id)) remaining.push_back(id);
        EXPECT_EQ(remaining, c.remaining) << c.what;
        EXPECT_EQ(log.destroys["p"] + log.destroys["q"], c.probesDestroyed) << c.what;
    }
}

}  // namespace
}  // namespace Quillane::Player
