/*
 * Checks the story commands that move, follow, flip, reorder, colour, animate, remove and re-add
 * scene objects or set their variables. Small helpers build the commands, Schedule puts them on
 * the timeline and PlayTo runs it to a given millisecond; the tests then read the object, its
 * layer transforms or the log that the probes write. A move or colour change of no length acts at
 * once. A longer one steps from a stored base, which is replaced only at its end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Engine.h"
#include "scene/Tint.h"
#include "scene/VariantsNode.h"
#include "tests/scene/SceneFixture.h"
#include "tests/support/ChapterBuilder.h"

namespace Quillane::Player {
namespace {

namespace Cmd = Commands::Scene2D;
using Testing::Make;

// Uses the timeline's own conversion, so that a checkpoint falls on the millisecond at which a
// command with that start time fires.
int Ms(float seconds) {
    return Timeline::ToMilliseconds(seconds);
}

std::shared_ptr<Cmd::MoveObjectXY> MoveXY(std::string object, float start, float time, float x, float y,
                                          float scale = 1, Easing easing = Easing::Linear) {
    // The id is put together before the object's name is moved away on the next line; a test later
    // looks for "move-o" on the timeline.
    auto move = Make<Cmd::MoveObjectXY>("move-" + object, start);
    move->objectID = std::move(object);
    move->time = time;
    move->x = x;
    move->y = y;
    move->scale = scale;
    move->easing = easing;
    return move;
}

// Builds a move towards an anchor of another object. The prefix differs from the one in MoveXY, so
// both kinds can be scheduled for one object under separate ids.
std::shared_ptr<Cmd::MoveObjectID> MoveTo(std::string object, float start, float time, std::string target,
                                          std::string anchor) {
    auto move = Make<Cmd::MoveObjectID>("to-" + object, start);
    move->objectID = std::move(object);
    move->time = time;
    move->targetID = std::move(target);
    move->anchor = std::move(anchor);
    return move;
}

template <class C>
std::shared_ptr<C> On(std::string id, std::string object, float start) {
    auto command = Make<C>(std::move(id), start);
    command->objectID = std::move(object);
    return command;
}

std::shared_ptr<Cmd::AddObject> AddAt(std::string object, std::string description, float start) {
    auto add = Make<Cmd::AddObject>("add-" + object, start);
    add->objectID = std::move(object);
    add->descriptionID = std::move(description);
    return add;
}

// Objects built from "body": a group with a probe drawing on fg and an anchor "hand" at
// (10, 20) of scale 0.5; the canvas is 1000 x 600.
class ObjectCommandsTest : public Testing::SceneFixture {
protected:
    ObjectCommandsTest() {
        Start(1000, 600, {"bg", "fg"},
              {Group("body", 0, 0, 1, {Probe("p", "fg", 0, 0, 10, 10), Anchor("hand", "fg", 10, 20, 0.5f)}),
               Probe("dot", "bg")});
    }

    SceneObject& Object(const std::string& id) {
        SceneObject* object = Scene().FindObject(id);
        EXPECT_NE(object, nullptr) << id;
        return *object;
    }
    Host::Vector3 PositionOf(const std::string& id) { return Object(id).Root().GetPosition(); }
};

TEST_F(ObjectCommandsTest, ShortMovesActAtOnceAndLongerOnesBecomeLerpsThatSettle) {
    struct Case {
        float time;
        bool atOnce;
    };
    // One millisecond still counts as no time, and 0.0011 s is already a lerp. A negative time
    // acts at once as well.
    const Case cases[] = {{0.0f, true}, {0.001f, true}, {0.0011f, false}, {0.5f, false}, {-1.0f, true}};
    const float start = 0.5f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.time);
        timeline.Stop();
        Schedule({AddAt("o", "body", 0), MoveXY("o", start, c.time, 100, 50, 2)});
        PlayTo(Ms(start) - 1);
        EXPECT_EQ(PositionOf("o").x, 0.0f) << "nothing before the start";
        PlayTo(Ms(start));
        EXPECT_EQ(PositionOf("o").x, c.atOnce ? 100.0f : 0.0f) << "a lerp starts at t = 0";
        EXPECT_EQ(Object("o").moveOrigin.x, c.atOnce ? 100.0f : 0.0f);
        // With the time of -1 this is -499 ms, before the start; the origin has been 100 since the
        // move fired.
        PlayTo(Ms(start + c.time) + 1);
        EXPECT_EQ(Object("o").moveOrigin.x, 100.0f) << "settled at the end";
        PlayTo(Ms(start + c.time) + 40);
        EXPECT_EQ(PositionOf("o").x, 100.0f);
        EXPECT_EQ(PositionOf("o").y, 50.0f);
        EXPECT_EQ(Object("o").Root().GetScale(), 2.0f);
        EXPECT_TRUE(timeline.HasEvent("move-o")) << "the command's id labels it";
    }
}

TEST_F(ObjectCommandsTest, TimedMovesFollowTheirEasingWithoutClampingTheScale) {
    struct Case {
        Easing easing;
        float progress;  // of the curve at a quarter of the time
    };
    // At a quarter of the time QuadIn gives 0.25 squared, QuadOut gives 1 - 0.75 squared = 0.4375,
    // and BackIn is still below zero.
    const Case cases[] = {
        {Easing::Linear, 0.25f},      {Easing::QuadIn, 0.0625f},     {Easing::QuadOut, 0.4375f},
        {Easing::CubicIn, 0.015625f}, {Easing::BackIn, -0.0641366f},  // overshoots backwards
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.easing));
        timeline.Stop();
        Schedule({AddAt("o", "body", 0), MoveXY("o", 0, 1.0f, 100, 200, 3, c.easing)});
        PlayTo(250);
        // The progress is used as it comes: with BackIn x is about -6.41 and the scale about 1 -
        // 0.128 = 0.872, both on the far side of where the move began.
        EXPECT_NEAR(PositionOf("o").x, 100 * c.progress, 1e-3f);
        EXPECT_NEAR(PositionOf("o").y, 200 * c.progress, 1e-3f);
        EXPECT_NEAR(Object("o").Root().GetScale(), 1 + 2 * c.progress, 1e-4f);
    }
}

TEST_F(ObjectCommandsTest, MovesToAnObjectAimAtItsAnchorWhateverTheCameraDoes) {
    struct Case {
        const char* target;
        const char* anchor;
        Placement expected;
    };
    // The target stands at (100, 50) at scale 2.
    const Case cases[] = {
        {"t", "hand", {100 + 2 * 10, 50 + 2 * 20, 2 * 0.5f}},
        {"t", "p", {100, 50, 2}},      // a node that is no anchor: the object's own place
        {"t", "nope", {100, 50, 2}},   // no such node
        {"ghost", "hand", {0, 0, 1}},  // no such object
    };
    struct View {
        Host::Vector2 offset;
        float zoom;
    };
    // The second view pans and zooms the camera. The expected places stay the same, because an
    // object's root hangs below the camera node and its position is relative to that.
    for (const View view : {View{{0, 0}, 1}, View{{30, -10}, 2.5f}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.target) + " " + c.anchor + " zoom " + std::to_string(view.zoom));
            timeline.Stop();
            // "o" is first put at (7, 7) with scale 3, so that landing on (0, 0, 1) for a missing
            // target cannot be mistaken for not having moved. The move to the anchor waits until
            // 0.1 s, when "t" already stands in its place.
            Schedule({AddAt("t", "body", 0), AddAt("o", "dot", 0), MoveXY("t", 0, 0, 100, 50, 2),
                      MoveXY("o", 0, 0, 7, 7, 3), MoveTo("o", 0.1f, 0, c.target, c.anchor)});
            Scene().SetCamera(view.offset, view.zoom);
            PlayTo(100);
            EXPECT_NEAR(PositionOf("o").x, c.expected.x, 1e-3f);
            EXPECT_NEAR(PositionOf("o").y, c.expected.y, 1e-3f);
            EXPECT_NEAR(Object("o").Root().GetScale(), c.expected.scale, 1e-5f);
            EXPECT_NEAR(Object("o").moveOrigin.x, c.expected.x, 1e-3f);
        }
    }
}

TEST_F(ObjectCommandsTest, ATimedMoveTracksAMovingTargetAndSettlesOnWhereItEnds) {
    // The goal is read anew while the move runs: "t" jumps to x = 200 at half time, with "o" still
    // on its way.
    Schedule({AddAt("t", "body", 0), AddAt("o", "dot", 0), MoveTo("o", 0, 1.0f, "t", "hand"),
              MoveXY("t", 0.5f, 0, 200, 0, 1)});
    PlayTo(250);
    // From (0, 0, 1) towards the hand at (10, 20, 0.5).
    EXPECT_NEAR(PositionOf("o").x, 2.5f, 1e-4f);
    EXPECT_NEAR(PositionOf("o").y, 5.0f, 1e-4f);
    EXPECT_NEAR(Object("o").Root().GetScale(), 0.875f, 1e-5f);
    // Plays past the jump at 500 ms first, so that the step at 750 ms finds the target already in
    // its new place.
    PlayTo(600);
    PlayTo(750);
    // The hand is at (210, 20) now.
    EXPECT_NEAR(PositionOf("o").x, 157.5f, 1e-3f);
    // Three quarters of the way from the unchanged origin: 210 * 0.75 = 157.5 and 20 * 0.75 = 15.
    // The path does not continue from where "o" stood, so a jump of the target makes "o" jump too.
    EXPECT_NEAR(PositionOf("o").y, 15.0f, 1e-3f);
    EXPECT_EQ(Object("o").moveOrigin.x, 0.0f) << "the origin moves only at the end";
    // Playback stops at the state's end, 999 ms, where the lerp's last step has t 0.999;
    // the settle still puts the object on its target.
    PlayTo(1100);
    // The last step alone would leave x at about 209.79, well outside the tolerance.
    EXPECT_NEAR(Object("o").moveOrigin.x, 210.0f, 1e-3f);
    EXPECT_NEAR(PositionOf("o").x, 210.0f, 1e-3f);
}

TEST_F(ObjectCommandsTest, AFollowerStandsOnItsTargetAfterTheFramesMoves) {
    auto follow = On<Cmd::FollowObject>("follow", "o", 0);
    follow->targetID = "t";
    follow->anchor = "hand";
    follow->time = 1.0f;
    // The follow comes first in the list; its priority still puts it after the move.
    Schedule({AddAt("t", "body", 0), AddAt("o", "dot", 0), follow, MoveXY("t", 0, 1.0f, 100, 0, 1)});
    // At 250 ms "t" has moved 25, so its hand is at 35. A follower placed before the target's move
    // would trail a step behind and miss these values.
    for (const int at : {250, 500, 900}) {
        PlayTo(at);
        const float t = 0.001f * static_cast<float>(at);
        EXPECT_NEAR(PositionOf("o").x, 100 * t + 10, 1e-3f) << at;
        EXPECT_NEAR(PositionOf("o").y, 20.0f, 1e-4f);
        EXPECT_NEAR(Object("o").moveOrigin.x, 100 * t + 10, 1e-3f) << "follow advances the origin";
        EXPECT_NEAR(Object("o").Root().GetScale(), 0.5f, 1e-6f);
    }
    // The target leaves the map: the follower is sent where a move to a missing object
    // goes, and nothing refers to the old target.
    Scene().Objects()->Remove("t");
    // The follow has not reached the end of its second, so it runs again and has to look the
    // target up by id.
    PlayTo(950);
    EXPECT_EQ(PositionOf("o").x, 0.0f);
    EXPECT_EQ(Object("o").Root().GetScale(), 1.0f);
}

TEST_F(ObjectCommandsTest, AFollowOfNoTimePlacesOnce) {
    // No time is given, so the follow acts like a short move: it reads the hand's place at 0.1 s
    // and is done. If it were still bound at 600 ms, "o" would stand at 110.
    auto follow = On<Cmd::FollowObject>("follow", "o", 0.1f);
    follow->targetID = "t";
    follow->anchor = "hand";
    Schedule({AddAt("t", "body", 0), AddAt("o", "dot", 0), follow, MoveXY("t", 0.5f, 0, 100, 0, 1)});
    PlayTo(Ms(0.1f));
    EXPECT_EQ(PositionOf("o").x, 10.0f);
    PlayTo(600);
    EXPECT_EQ(PositionOf("o").x, 10.0f) << "the target's later move does not carry it";
}

TEST_F(ObjectCommandsTest, FlipTogglesAndAddingAgainUnflips) {
    Schedule({AddAt("o", "body", 0), On<Cmd::FlipObject>("f1", "o", 0.1f),
              On<Cmd::FlipObject>("f2", "o", 0.2f), On<Cmd::FlipObject>("f3", "o", 0.3f),
              AddAt("o", "body", 0.4f)});
    PlayTo(0);
    // This pointer is used across the later re-add as well, which names the same description and
    // so keeps the tree.
    const Host::Transform* fg = Object("o").Root().GetLayerTransform("fg");
    ASSERT_NE(fg, nullptr);
    const std::pair<int, bool> steps[] = {
        {Ms(0.1f), true}, {Ms(0.2f), false}, {Ms(0.3f), true}, {Ms(0.4f), false}};
    for (const auto& [at, flipped] : steps) {
        PlayTo(at);
        EXPECT_EQ(Object("o").Root().GetFlip(), flipped) << at;
        EXPECT_EQ(fg->LocalScale().x, flipped ? -1.0f : 1.0f) << at;
    }
}

TEST_F(ObjectCommandsTest, BringingToTheFrontReordersEveryObject) {
    Schedule({AddAt("a", "dot", 0), AddAt("b", "dot", 0), AddAt("c", "dot", 0),
              On<Cmd::PushObjectFront>("fa", "a", 0.1f), On<Cmd::PushObjectFront>("fb", "b", 0.2f),
              On<Cmd::PushObjectFront>("fb2", "b", 0.3f)});
    struct Step {
        int at;
        int a, b, c;  // ranks, higher in front
    };
    // The ranks stay 0 to 2 without gaps. Bringing "a" forward gives it 2 and lowers "b" and "c"
    // by one; then "b" rises to 2 while "a" and "c" drop by one. Bringing the front object forward
    // again changes nothing.
    const Step steps[] = {{0, 0, 1, 2}, {Ms(0.1f), 2, 0, 1}, {Ms(0.2f), 1, 2, 0}, {Ms(0.3f), 1, 2, 0}};
    for (const Step& step : steps) {
        PlayTo(step.at);
        const int ranks[] = {step.a, step.b, step.c};
        const char* ids[] = {"a", "b", "c"};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Object(ids[i]).DrawOrder(), ranks[i]) << ids[i] << " at " << step.at;
            // Depth is the negated rank, so the object in front has the smallest z: rank 2 stands
            // at -2.
            EXPECT_EQ(Object(ids[i]).Root().GetZ(), -static_cast<float>(ranks[i]))
                << ids[i] << " at " << step.at;
        }
    }
}

TEST_F(ObjectCommandsTest, ColourChangesAtOnceOrOverTimeFromTheirBase) {
    // With no time set this change takes effect at once and also becomes the base from which the
    // next one starts.
    auto now = On<Cmd::SetObjectColor>("now", "o", 0.1f);
    now->r = 0.5f;
    now->g = 0.25f;
    now->b = 1.0f;
    now->saturation = 2.0f;
    auto grey = On<Cmd::SetObjectColor>("grey", "o", 1.0f);
    grey->r = grey->g = grey->b = 0.0f;
    grey->saturation = 0.0f;
    grey->time = 2.0f;
    Schedule({AddAt("o", "body", 0), now, grey});

    PlayTo(Ms(0.1f));
    EXPECT_EQ(Object("o").GetTint().Colour(), (Host::Color{0.5f, 0.25f, 1, 1}));
    EXPECT_EQ(Object("o").GetTint().BaseColour(), Object("o").GetTint().Colour());
    EXPECT_EQ(Object("o").GetTint().BaseSaturation(), 2.0f);
    EXPECT_EQ(log.colours["p"], (Host::Color{0.5f, 0.25f, 1, 1}))
        << "the probe draws on fg, whose tint is white";
    EXPECT_EQ(log.saturations["p"], 2.0f);

    // Halfway through the timed change, from the base the first one left.
    PlayTo(Ms(1.0f) + 1000);
    // Elapsed milliseconds over the length: 0.001 / 2 * 1000 = 0.5. That leaves red at 0.25, green
    // at 0.125 and saturation at 1.
    const float t = 0.001f / 2.0f * 1000;
    EXPECT_NEAR(Object("o").GetTint().Colour().r, 0.5f * (1 - t), 1e-5f);
    EXPECT_NEAR(Object("o").GetTint().Colour().g, 0.25f * (1 - t), 1e-5f);
    EXPECT_EQ(Object("o").GetTint().Colour().a, 1.0f);
    EXPECT_NEAR(Object("o").GetTint().Saturation(), 2.0f * (1 - t), 1e-5f);
    EXPECT_NEAR(log.saturations["p"], 2.0f * (1 - t), 1e-5f);
    EXPECT_EQ(Object("o").GetTint().BaseColour().r, 0.5f) << "the base holds until the end";

    PlayTo(Ms(3.0f) + 40);
    EXPECT_EQ(Object("o").GetTint().Colour(), (Host::Color{0, 0, 0, 1}));
    EXPECT_EQ(Object("o").GetTint().BaseColour(), (Host::Color{0, 0, 0, 1}));
    EXPECT_EQ(Object("o").GetTint().BaseSaturation(), 0.0f);
    EXPECT_EQ(log.saturations["p"], 0.0f);
}

TEST_F(ObjectCommandsTest, TintProgressIsClampedAndAlwaysReachesFullAlpha) {
    const Host::Color from{0.2f, 0.4f, 0.6f, 0.5f};
    struct Case {
        float t;
        Host::Color colour;
        float saturation;
    };
    // Progress outside 0 to 1 is cut off: -1 gives the start and 3 the goal. At 0.5 red goes
    // halfway from 0.2 to 1, which is 0.6, alpha goes from 0.5 to 0.75, and the single number from
    // 2 to 1.
    const Case cases[] = {
        {-1.0f, from, 2.0f},
        {0.5f, {0.6f, 0.7f, 0.8f, 0.75f}, 1.0f},
        {3.0f, {1, 1, 1, 1}, 0.0f},
    };
    for (const Case& c : cases) {
        const Host::Color got = Tint::Towards(from, {1, 1, 1, 1}, c.t);
        EXPECT_NEAR(got.r, c.colour.r, 1e-6f) << c.t;
        EXPECT_NEAR(got.b, c.colour.b, 1e-6f) << c.t;
        EXPECT_NEAR(got.a, c.colour.a, 1e-6f) << c.t;
        EXPECT_EQ(Tint::Towards(2.0f, 0.0f, c.t), c.saturation) << c.t;
    }
}

TEST_F(ObjectCommandsTest, AnimateStartsAtOnceOrPassesItsProgress) {
    auto start = On<Cmd::AnimateObject>("wave", "o", 0.1f);
    start->animation = "wave";
    auto timed = On<Cmd::AnimateObject>("walk", "o", 1.0f);
    timed->animation = "walk";
    timed->time = 3.0f;
    Schedule({AddAt("o", "body", 0), start, timed});
    // Something later in the state, so playback runs on past the animation's end.
    timeline.AddEvent("later", 10.0f, [](float) {});
    PlayTo(Ms(0.1f));
    ASSERT_FALSE(log.animations.empty());
    // The log holds the probe's id, the animation and the progress; -1 marks an animation that was
    // started without a time.
    EXPECT_EQ(log.animations.back(), "p wave -1");
    PlayTo(Ms(1.0f));
    EXPECT_EQ(log.animations.back(), "p walk 0");
    PlayTo(Ms(1.0f) + 1500);
    EXPECT_EQ(log.animations.back(), "p walk 0.5");
    PlayTo(Ms(4.0f) + 100);
    EXPECT_EQ(log.animations.back(), "p walk 1");
    const std::size_t count = log.animations.size();
    PlayTo(Ms(4.0f) + 200);
    EXPECT_EQ(log.animations.size(), count) << "nothing after the end: there is no closing step";
}

TEST_F(ObjectCommandsTest, RemovingHidesAndAddingAgainStartsTheObjectAfresh) {
    auto colour = On<Cmd::SetObjectColor>("red", "o", 0.1f);
    colour->g = colour->b = 0;
    auto clickable = On<Cmd::SetObjectClickable>("click", "o", 0.1f);
    clickable->nextID = "next";
    // What the add at 1.0 s has to undo is all done at 0.1 s: colour, click target, place, scale
    // and flip.
    Schedule({AddAt("o", "body", 0), colour, clickable, MoveXY("o", 0.1f, 0, 40, 40, 2),
              On<Cmd::FlipObject>("flip", "o", 0.1f), On<Cmd::RemoveObject>("remove", "o", 0.5f),
              AddAt("o", "body", 1.0f), AddAt("o", "dot", 1.5f)});
    PlayTo(Ms(0.1f));
    EXPECT_EQ(Object("o").nextId, "next");
    PlayTo(Ms(0.5f));
    // Removal hides the object but leaves it in the map, where it can still be found.
    EXPECT_FALSE(Object("o").IsShown());

    PlayTo(Ms(1.0f));
    SceneObject& o = Object("o");
    EXPECT_TRUE(o.IsShown());
    EXPECT_EQ(log.creates["p"], 1) << "the same description keeps the tree";
    EXPECT_EQ(o.Root().GetPosition().x, 0.0f);
    EXPECT_EQ(o.Root().GetScale(), 1.0f);
    EXPECT_FALSE(o.Root().GetFlip());
    EXPECT_EQ(o.moveOrigin.x, 0.0f);
    EXPECT_EQ(o.moveOrigin.scale, 1.0f);
    EXPECT_EQ(o.GetTint().Colour(), Host::Color::White());
    // The reset colour has to reach the nodes as well as the object's tint, since the kept tree
    // would otherwise go on showing the old one.
    EXPECT_EQ(log.colours["p"], Host::Color::White());
    EXPECT_TRUE(o.nextId.empty());
    EXPECT_TRUE(o.variables.empty());

    PlayTo(Ms(1.5f));
    EXPECT_EQ(log.destroys["p"], 1) << "another description destroys the old tree";
    EXPECT_EQ(o.Root().FindNode("p"), nullptr);
    EXPECT_NE(o.Root().FindNode("dot"), nullptr);
}

TEST_F(ObjectCommandsTest, SetVariablesRebuildsWithEveryChoiceMadeSoFar) {
    const auto variants = [](std::string id, std::string name, std::string value) {
        auto node = std::make_shared<Scene2DNodes::VariantsNode::Description>();
        node->values.Set(value, Probe(id + "-" + value, "fg"));
        node->id = std::move(id);
        node->name = std::move(name);
        return node;
    };
    Start(1000, 600, {"fg"},
          {Group("hero", 0, 0, 1, {variants("coat", "coat", "red"), variants("hat", "hat", "big")})});
    // Each of the two commands sets one variable. The second has to add to the first, not replace
    // it, or the choice for "coat" would be lost and the map would hold one entry.
    Schedule({AddAt("o", "hero", 0), Vars("o", {{"coat", "red"}}), Vars("o", {{"hat", "big"}})});
    PlayTo(0);
    SceneObject& o = Object("o");
    EXPECT_EQ(o.variables.size(), 2u);
    // The chosen probe's object under its variants group, active: drawn.
    const auto drawn = [&o](const char* group, const char* probe) {
        // A group that is missing or has no transform on the layer counts as not drawn, and so
        // does a probe that exists but is inactive.
        auto* node = dynamic_cast<Scene2DNodes::TransformNodeInstance*>(o.Root().FindNode(group));
        const Host::Transform* layer = node ? node->GetLayerTransform("fg") : nullptr;
        if (!layer) return false;
        for (const Host::GameObject* child : layer->Object().Children())
            if (child->Name() == probe) return child->ActiveSelf();
        return false;
    };
    EXPECT_TRUE(drawn("coat", "coat-red")) << "the earlier command's choice stays";
    EXPECT_TRUE(drawn("hat", "hat-big"));
}

}  // namespace
}  // namespace Quillane::Player
