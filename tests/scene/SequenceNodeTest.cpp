/*
 * Builds small sequence nodes, moves them on by fixed time steps and checks which frame is visible
 * after each one. Play turns a list of ids and delays into a shown scene and hands back the live
 * node; Walk then drives that node and compares its visible children, spelled as a string of ids,
 * with the expected string. Time adds up inside the node, so each step continues from the one
 * before. The last test goes through the scene's own update instead and counts what reaches the
 * frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "scene/SequenceNodeInstance.h"
#include "tests/scene/ImageSceneFixture.h"

namespace Quillane::Player {
namespace {

using namespace Scene2DNodes;

class SequenceNodeTest : public Testing::ImageSceneFixture {
protected:
    SequenceNodeTest() : ImageSceneFixture(false) {}

    struct FrameSpec {
        std::string id;
        float delay;
    };
    // Frames are plain groups; a repeated id shares one description.
    SequenceNodeInstance& Play(const std::vector<FrameSpec>& frames, bool loop) {
        auto sequence = std::make_shared<SequenceNode::Description>();
        sequence->id = "seq";
        sequence->loop = loop;
        std::vector<Description> made;
        // The descriptions made so far are searched by id, so the list a, b, a adds one and the
        // same description object as its first and third frame.
        for (const FrameSpec& frame : frames) {
            Description node;
            for (const auto& earlier : made)
                if (earlier->id == frame.id) node = earlier;
            if (!node) node = made.emplace_back(Group(frame.id, 0, 0, 1, {}));
            sequence->AddFrame(node, frame.delay);
        }
        SceneObject* object = ShowOnly(Group("top", 0, 0, 1, {sequence}));
        auto* node = object ? dynamic_cast<SequenceNodeInstance*>(object->Root().FindNode("seq")) : nullptr;
        EXPECT_NE(node, nullptr);
        return *node;
    }

    // The ids of the shown children, "" for none.
    static std::string Shown(const SequenceNodeInstance& sequence) {
        // Ids are joined without a separator: two frames visible at once would give "ab" and fail
        // the comparison, so the string also proves that no second frame is showing.
        std::string shown;
        for (const auto& child : sequence.Children()) {
            const auto* group = dynamic_cast<const TransformNodeInstance*>(child.get());
            if (group && group->IsVisible()) shown += Name(*child);
        }
        return shown;
    }
    static std::string Name(const Node& node) {
        // Passing false looks the id up without adding it, so the helper leaves the intern table
        // as it was.
        for (const char* id : {"a", "b", "c"})
            if (Scene2DGlobals::Current().ids.Intern(id, false) == node.InternedId()) return id;
        return "?";
    }

    struct Step {
        float dt;
        const char* shown;
    };
    void Walk(SequenceNodeInstance& sequence, const std::vector<Step>& steps) {
        float time = 0;
        for (const Step& step : steps) {
            time += step.dt;
            sequence.Update(step.dt);
            EXPECT_EQ(Shown(sequence), step.shown) << "after " << time << " s";
        }
    }
};

TEST_F(SequenceNodeTest, ALoopingSequenceShowsTheFrameOfItsHalfOpenInterval) {
    SequenceNodeInstance& sequence = Play({{"a", 0.5f}, {"b", 0.25f}}, true);
    EXPECT_EQ(sequence.TotalDuration(), 0.75f);
    // Frame nodes start hidden, before the first update.
    EXPECT_EQ(Shown(sequence), "");
    // The delays and steps are binary fractions, so the sums are exact. The steps reach 0, 0.25,
    // 0.5, 0.625, 0.75, 1.25 and 1.5, which fold into the 0.75 s lap as 0, 0.25, 0.5, 0.625, 0,
    // 0.5 and 0.
    Walk(sequence,
         {{0, "a"}, {0.25f, "a"}, {0.25f, "b"}, {0.125f, "b"}, {0.125f, "a"}, {0.5f, "b"}, {0.25f, "a"}});
    // Whole laps later the same frame: 1.5 + 3 × 0.75.
    sequence.Update(2.25f);
    EXPECT_EQ(Shown(sequence), "a");
    EXPECT_GE(sequence.Time(), 0);
    EXPECT_LT(sequence.Time(), 0.75f);
}

TEST_F(SequenceNodeTest, AOnceSequenceEndsEmptyAndShowingRestartsIt) {
    SequenceNodeInstance& sequence = Play({{"a", 0.5f}, {"b", 0.25f}}, false);
    // The third step lands exactly on the end at 0.75, which already belongs to no frame.
    Walk(sequence, {{0.25f, "a"}, {0.25f, "b"}, {0.25f, ""}, {10, ""}});
    // The time had run to 10.75; after hiding and showing, a step of 0 gives the first frame
    // again, so the restart comes from showing and not from the update.
    sequence.Show(false);
    sequence.Show(true);
    Walk(sequence, {{0, "a"}, {0.5f, "b"}});
}

TEST_F(SequenceNodeTest, EdgeDelays) {
    struct Case {
        const char* name;
        std::vector<FrameSpec> frames;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases{
        // Below a thousandth in all: the time stays at 0, on the first frame.
        {"tiny", {{"a", 0.0004f}, {"b", 0.0004f}}, {{0.0003f, "a"}, {1, "a"}}},
        // A negative delay takes no time and never shows.
        {"negative", {{"a", -1}, {"b", 0.5f}, {"c", 0.5f}}, {{0, "b"}, {0.5f, "c"}, {0.5f, "b"}}},
        // A repeated node shows the one child for both of its frames.
        {"repeated", {{"a", 0.25f}, {"b", 0.25f}, {"a", 0.25f}}, {{0.125f, "a"}, {0.25f, "b"}, {0.25f, "a"}}},
        {"none", {}, {{1, ""}}},
    };
    // Every case loops. In "negative", b and c alone fill a lap of 1 s, so the steps reach 0 (b),
    // 0.5 (c) and 1, which folds back to b.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Walk(Play(c.frames, true), c.steps);
    }
    // Three frames but two distinct nodes, hence two children.
    EXPECT_EQ(Play({{"a", 0.25f}, {"b", 0.25f}, {"a", 0.25f}}, true).Children().size(), 2u);
}

TEST_F(SequenceNodeTest, TheScenesFrameUpdateDrivesItButNotItsFrames) {
    auto sequence = std::make_shared<SequenceNode::Description>();
    sequence->id = "seq";
    sequence->AddFrame(Probe("a", "bg"), 0.5f);
    sequence->AddFrame(Probe("b", "bg"), 0.5f);
    SceneObject* object = ShowOnly(sequence);
    ASSERT_NE(object, nullptr);
    auto& node = dynamic_cast<SequenceNodeInstance&>(*object->Root().FindNode("seq"));
    scene->UpdateModule(timeline, 0.75f);
    // The lap lasts 1 s, so 0.75 is not folded. The second frame is the current one by then, yet
    // its update count stays 0.
    EXPECT_EQ(node.Time(), 0.75f);
    EXPECT_EQ(log.updates["a"], 0);
    EXPECT_EQ(log.updates["b"], 0);
    EXPECT_EQ(log.creates["a"], 1);
    EXPECT_EQ(log.creates["b"], 1);
}

}  // namespace
}  // namespace Quillane::Player
