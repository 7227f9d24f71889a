/*
 * Checks how the scene turns a state's commands into objects and carries those objects from one
 * state to the next. PrepareObjects works out which objects a command list adds and which
 * description nodes they use, and BeginCommands, reached through Begin, keeps, prunes, creates or
 * destroys live objects to match. Build and SetVars then play the part of the add and variables
 * steps. The probe nodes count their creations and destructions in the fixture's log, which is how
 * reuse is told apart from rebuilding.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "resources/ResourceSet.h"
#include "scene/MissingDescription.h"
#include "scene/VariantsNode.h"
#include "tests/scene/SceneFixture.h"
#include "tests/support/ChapterBuilder.h"
#include "tests/support/FakeFiles.h"

namespace Quillane::Player {
namespace {

using Scene2DNodes::MissingDescription;
using Scene2DNodes::NodeDescription;
using Scene2DNodes::VariantsNode;

class Scene2DObjectsTest : public Testing::SceneFixture {
protected:
    // A variants node with the id "outfit" that picks its child by the value of the variable
    // "look". The variable's name and the node's id differ on purpose in these tests: SetVars uses
    // the first, FindNode the second.
    static Description Outfits() {
        auto variants = std::make_shared<VariantsNode::Description>();
        variants->id = "outfit";
        variants->name = "look";
        variants->values.Set("red", Probe("red", "fg"));
        variants->values.Set("blue", Probe("blue", "fg"));
        return variants;
    }
    static Description WithFile(std::string id, std::string file) {
        // The static cast holds because Probe builds a ProbeNode::Description and merely returns
        // it as the base type.
        auto probe = std::static_pointer_cast<Testing::ProbeNode::Description>(Probe(std::move(id), "fg"));
        probe->file = std::move(file);
        return probe;
    }
    void StartHero() {
        Start(1000, 600, {"bg", "fg"},
              {Group("hero", 0, 0, 1, {WithFile("body", "body.png"), Outfits()}),
               WithFile("tree", "tree.png")});
    }
};

TEST_F(Scene2DObjectsTest, PreparesTheObjectsAStateAdds) {
    StartHero();
    struct Case {
        const char* what;
        CommandList commands;
        std::vector<std::string> objects;
        // Of the first object.
        std::string descriptionId;
        std::vector<const char*> usedIds;
        std::size_t objectVariableCommands;
    };
    // Only variable commands that come after the add of their object count, and each one is
    // applied on top of those before it. With red and then blue, both variants enter usedIds,
    // because both will be needed while the state plays. A second add of the same id replaces the
    // description, so h ends with "tree" and none of hero's nodes.
    const Case cases[] = {
        {"one object", {Add("h", "hero")}, {"h"}, "hero", {"hero", "body", "outfit"}, 0},
        {"variables choose a variant",
         {Add("h", "hero"), Vars("h", {{"look", "red"}})},
         {"h"},
         "hero",
         {"hero", "body", "outfit", "red"},
         1},
        {"variables grow: every variant chosen on the way is kept",
         {Add("h", "hero"), Vars("h", {{"look", "red"}}), Vars("h", {{"look", "blue"}})},
         {"h"},
         "hero",
         {"hero", "body", "outfit", "red", "blue"},
         2},
        {"variables before the add are ignored",
         {Vars("h", {{"look", "red"}}), Add("h", "hero")},
         {"h"},
         "hero",
         {"hero", "body", "outfit"},
         0},
        {"the later add of an id wins",
         {Add("h", "hero"), Add("t", "tree"), Add("h", "tree")},
         {"h", "t"},
         "tree",
         {"tree"},
         0},
        {"a missing description", {Add("h", "ghost")}, {"h"}, "ghost", {}, 0},
        {"an empty object id is skipped", {Add("", "hero")}, {}, "", {}, 0},
        {"no scene commands", {Testing::Plain("x", 0)}, {}, "", {}, 0},
    };
    for (const Case& c : cases) {
        const std::optional<Scene2D::PreparedMap> prepared = Scene().PrepareObjects(c.commands, nullptr);
        ASSERT_TRUE(prepared) << c.what;
        std::vector<std::string> objects;
        for (const auto& [id, record] : *prepared) objects.push_back(id);
        EXPECT_EQ(objects, c.objects) << c.what;
        // Cases without objects end here, as there is no first record to read.
        if (objects.empty()) continue;
        const PreparedObject& first = prepared->begin()->second;
        EXPECT_EQ(first.description->id, c.descriptionId) << c.what;
        std::set<std::int32_t> used;
        // Records hold node ids as interned integers, so the expected names go through the same
        // interning before the sets are compared.
        for (const char* id : c.usedIds) used.insert(Scene2D::InternId(id, false));
        EXPECT_EQ(first.usedIds, used) << c.what;
        EXPECT_EQ(first.objectVariableCommands.size(), c.objectVariableCommands) << c.what;
    }
    // An unknown description id does not drop the object: the record holds a MissingDescription
    // that carries the id asked for.
    const auto missing = Scene().PrepareObjects({Add("h", "ghost")}, nullptr);
    EXPECT_NE(dynamic_cast<MissingDescription*>(missing->begin()->second.description.get()), nullptr);
}

TEST_F(Scene2DObjectsTest, NothingIsPreparedWithoutSceneData) {
    // Nothing has been started yet, so the add finds no description table and the result is an
    // empty optional, not an empty map.
    EXPECT_FALSE(Scene().PrepareObjects({Add("h", "hero")}, nullptr));
    Start(1000, 600, {"bg"}, {});
    // nullopt means no table at all, unlike the empty list that Start passed just before, which is
    // a table without entries.
    Scene2D::SetDescriptions(std::nullopt, nullptr);
    EXPECT_FALSE(Scene().PrepareObjects({Add("h", "hero")}, nullptr));
    EXPECT_TRUE(Scene().PrepareObjects({Testing::Plain("x", 0)}, nullptr)) << "only an add needs the data";
    Begin({Add("h", "hero")});
    EXPECT_EQ(Scene().Objects(), nullptr) << "a state without a table changes nothing";
}

TEST_F(Scene2DObjectsTest, CollectsTheFilesOfTheChosenVariantsOnly) {
    Start(1000, 600, {"bg", "fg"},
          {Group("hero", 0, 0, 1, {WithFile("body", "body.png")}), WithFile("tree", "tree.png")});
    ResourceSet set;
    // Only body.png is collected: "tree" has a description but no command adds it, and "ghost" has
    // no description to take files from.
    Scene().CollectResources({Add("h", "hero"), Add("x", "ghost")}, set);
    EXPECT_EQ(set.Count(), 1u);
    EXPECT_TRUE(set.Contains("body.png"));
}

TEST_F(Scene2DObjectsTest, BetweenStatesObjectsAreKeptPrunedOrDestroyed) {
    StartHero();
    // After these calls h owns both variants: red was created first and merely hidden when the
    // variable turned to blue. That gives the next Begin one variant to keep and one to prune.
    Begin({Add("h", "hero"), Vars("h", {{"look", "red"}}), Add("t", "tree")});
    Build("h", "hero");
    SetVars("h", {{"look", "red"}});
    Build("t", "tree");
    SetVars("h", {{"look", "blue"}});
    SceneObject* hero = Scene().FindObject("h");
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->Root().FindNode("blue"), nullptr);
    // Counted with h and t alive. The next state has h and n, so an equal count shows that t's
    // root left as n's root came.
    const std::size_t cameraChildren = Scene().GetCameraNode()->Children().size();

    // The next state keeps h with red only, drops t and adds n.
    Begin({Add("h", "hero"), Vars("h", {{"look", "red"}}), Add("n", "tree")});
    EXPECT_EQ(Scene().FindObject("h"), hero) << "a kept object is the same object";
    EXPECT_FALSE(hero->IsShown()) << "kept objects wait hidden for their add";
    EXPECT_NE(hero->Root().FindNode("red"), nullptr);
    EXPECT_EQ(hero->Root().FindNode("blue"), nullptr) << "a variant the state does not use is pruned";
    EXPECT_EQ(log.destroys["blue"], 1);
    EXPECT_EQ(log.destroys["red"], 0);
    EXPECT_EQ(hero->variables.at("look"), "blue") << "variables stay until the add resets them";
    // The one command is the new state's own; the list is replaced, while the current values in
    // variables are left alone.
    EXPECT_EQ(hero->objectVariableCommands.size(), 1u);

    EXPECT_EQ(Scene().FindObject("t"), nullptr);
    EXPECT_EQ(log.destroys["tree"], 1);
    SceneObject* added = Scene().FindObject("n");
    ASSERT_NE(added, nullptr);
    EXPECT_FALSE(added->IsShown());
    EXPECT_EQ(Scene().GetCameraNode()->Children().size(), cameraChildren)
        << "the dropped object's root left the camera node";

    // Running the begin again (it fires twice per state) changes nothing more.
    Begin({Add("h", "hero"), Vars("h", {{"look", "red"}}), Add("n", "tree")});
    EXPECT_EQ(Scene().FindObject("h"), hero);
    EXPECT_EQ(log.destroys["red"], 0);

    // A state without objects destroys them all.
    Begin({Testing::Plain("x", 0)});
    // Destroying the object destroys the nodes below it, so red's count, 0 until now, becomes 1.
    EXPECT_EQ(Scene().ObjectCount(), 0);
    EXPECT_EQ(log.destroys["red"], 1);
    EXPECT_TRUE(Scene().GetCameraNode()->Children().empty());
}

// Objects hang on the layers they were built for, so replacing the layers, even by an empty list,
// clears the objects as well.
TEST_F(Scene2DObjectsTest, NewLayersDestroyEveryObject) {
    StartHero();
    Begin({Add("t", "tree")});
    Build("t", "tree");
    Scene2D::SetLayerDescriptions(Scene2D::LayerDescriptions{});
    EXPECT_EQ(log.destroys["tree"], 1);
    EXPECT_EQ(Scene().ObjectCount(), 0);
    EXPECT_NE(Scene().Objects(), nullptr) << "the map stays, empty";
    EXPECT_TRUE(Scene().Layers().empty());
}

TEST_F(Scene2DObjectsTest, VariantsAreChosenByVariablesAndReused) {
    StartHero();
    Begin({Add("h", "hero")});
    Build("h", "hero");
    // Drawn objects of shown nodes are active in the hierarchy, and only those are found.
    const auto shown = [&](const char* id) { return host.FindObject(id) != nullptr; };
    struct Step {
        const char* look;
        bool red;
        bool blue;
    };
    // Red is chosen in steps one and three, blue in two and six, so a creation count of 1 for each
    // proves reuse. "green" matches no variant, and like the empty value it hides both and builds
    // nothing.
    const Step steps[] = {
        {"red", true, false},    {"blue", false, true}, {"red", true, false},
        {"green", false, false}, {"", false, false},    {"blue", false, true},
    };
    for (const Step& step : steps) {
        SetVars("h", {{"look", step.look}});
        EXPECT_EQ(shown("red"), step.red) << step.look;
        EXPECT_EQ(shown("blue"), step.blue) << step.look;
    }
    EXPECT_EQ(log.creates["red"], 1) << "a variant chosen again is reused";
    EXPECT_EQ(log.creates["blue"], 1);
    EXPECT_EQ(log.destroys["red"], 0) << "unchosen variants are hidden, not destroyed";
}

TEST_F(Scene2DObjectsTest, VariantsWithoutTheirVariableBuildNothing) {
    StartHero();
    Begin({Add("h", "hero")});
    Build("h", "hero");
    // The variable "look" is never set, so the node has no value to choose by. The group node is
    // still built, ready for a later choice.
    SetVars("h", {{"other", "red"}});
    EXPECT_EQ(log.creates.count("red"), 0u);
    EXPECT_EQ(log.creates.count("blue"), 0u);
    EXPECT_NE(Scene().FindObject("h")->Root().FindNode("outfit"), nullptr) << "the group itself exists";
}

}  // namespace
}  // namespace Quillane::Player
