/*
 * Applies one transition command at a time to a scene timeline, plays it to chosen milliseconds
 * and checks what the object looks like by then. Flip and the pops are read from the extra scale
 * and offset of the object's root. The fade, blur and wipe kinds are read from an imposter the
 * object holds while it is itself hidden, along with the camera child node and lent textures that
 * must go when it ends. A last test renders real pixels to compare the imposter with the object it
 * replaces.
 */
#include "scene/ObjectTransitions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/graphics/Graphics.h"
#include "runtime/commands/Scene2DCommands.h"
#include "scene/TransitionImposter.h"
#include "tests/scene/ImageSceneFixture.h"

namespace Quillane::Player {
namespace {

namespace Cmd = Commands::Scene2D;
using Type = Cmd::ObjectTransition::Type;
using namespace Scene2DNodes;

// The objectID "o" has to match the object the tests show, or the command finds nothing to act on.
// The time is in seconds, while PlayTo counts milliseconds, so a time of 1 ends at PlayTo(1000).
std::shared_ptr<Cmd::ObjectTransition> Transition(Type type, bool out, float time) {
    auto command = std::make_shared<Cmd::ObjectTransition>();
    command->id = "t";
    command->objectID = "o";
    command->type = type;
    command->outTransition = out;
    command->time = time;
    return command;
}

// A 32 × 32 canvas on as many screen pixels; object "o" is one picture.
class ObjectTransitionsTest : public Testing::ImageSceneFixture {
protected:
    explicit ObjectTransitionsTest(bool gpu = false) : ImageSceneFixture(gpu) {}

    SceneObject* ShowPicture(Host::Color colour = Host::Color::White()) {
        return ShowOnly(Group("g", 0, 0, 1, {Image("pic", "", 0, 0, 10, 10, BlendMode::Normal, colour)}));
    }
    // The timeline is stopped first so a command from an earlier loop pass does not play on beside
    // the new one. A failed ASSERT here leaves only this helper, not the test that called it.
    void Run(const std::shared_ptr<Cmd::ObjectTransition>& command) {
        timeline.Stop();
        ASSERT_TRUE(scene->Apply(timeline, command, resources));
    }
    // Null means either no imposter or one of another class, so a single ASSERT_NE in a test
    // covers both.
    TransitionImposter* Imposter(SceneObject& object) {
        return dynamic_cast<TransitionImposter*>(object.imposter.get());
    }
};

TEST_F(ObjectTransitionsTest, AnInstantTransitionShowsOrHidesAtOnce) {
    SceneObject* object = ShowPicture();
    for (const bool out : {true, false}) {
        // The object starts in the opposite of the expected state: with out true it begins shown
        // and must end hidden, so a transition that did nothing would fail.
        object->SetShown(out);
        // Half a millisecond is shorter than the one-millisecond steps PlayTo counts in, so the
        // end state is due at 0 with no imposter made.
        Run(Transition(Type::Fade, out, 0.0005f));
        PlayTo(0);
        EXPECT_EQ(object->IsShown(), !out) << out;
        EXPECT_EQ(object->imposter, nullptr);
    }
}

TEST_F(ObjectTransitionsTest, FlipOutSqueezesToNothingThenHides) {
    SceneObject* object = ShowPicture();
    Run(Transition(Type::Flip, true, 1));
    PlayTo(0);
    EXPECT_NEAR(object->Root().GetExtraScale().x, 1, 1e-5f);
    PlayTo(499);
    // Half way through, the scale should be the sine of half a quarter turn: sin(0.785) is about
    // 0.707. The position is 499 of 1000, not 500, which shifts the value by about 0.001 and is
    // why the tolerance is 0.002.
    EXPECT_NEAR(object->Root().GetExtraScale().x, std::sin(0.5f * 3.1415927f * 0.5f), 2e-3f);
    EXPECT_TRUE(object->IsShown());
    // The last step comes a millisecond short of the end.
    PlayTo(1000);
    // At 999 of 1000 the sine still gives about 0.0016, just inside the tolerance.
    EXPECT_NEAR(object->Root().GetExtraScale().x, 0, 0.002f);
    EXPECT_FALSE(object->IsShown());
}

TEST_F(ObjectTransitionsTest, PopsStartOneSizeOutsideTheCanvas) {
    struct Case {
        Type type;
        Host::Vector2 start;
    };
    // The picture is 10 × 10 canvas units, its object at x 20.
    for (const Case& c :
         {Case{Type::PopLeft, {-30, 0}}, Case{Type::PopRight, {22, 0}}, Case{Type::PopBottom, {0, -10}}}) {
        // The expected offsets are relative to the object's own x of 20. PopLeft's -30 puts it at
        // -10, one width left of the canvas edge at 0; PopRight's 22 puts it at 42, one width past
        // the right edge at 32.
        SceneObject* object = ShowPicture();
        object->Root().SetPosition(20, 5);
        Run(Transition(c.type, false, 1));
        PlayTo(0);
        EXPECT_NEAR(object->Root().GetOffset().x, c.start.x, 1e-3f) << static_cast<int>(c.type);
        EXPECT_NEAR(object->Root().GetOffset().y, c.start.y, 1e-3f) << static_cast<int>(c.type);
        PlayTo(1000);
        EXPECT_NEAR(object->Root().GetOffset().x, 0, 0.05f);
        EXPECT_NEAR(object->Root().GetOffset().y, 0, 0.05f);
        EXPECT_TRUE(object->IsShown());
    }
}

TEST_F(ObjectTransitionsTest, ShaderKindsDrawAnImposterWhileTheObjectHides) {
    // The vector is compared only where direction is true. The row cast from 42 expects the same
    // shader as Fade.
    struct Case {
        Type type;
        std::string shader;
        bool direction;
        Host::Vector4 vector;
    };
    const Case cases[] = {
        {Type::Fade, "ObjectTransition/Fade", false, {}},
        {Type::Blur, "ObjectTransition/Blur", false, {}},
        {Type::WipeBottom, "ObjectTransition/Wipe", true, {0, 1, 0, 0}},
        {Type::WipeLeft, "ObjectTransition/Wipe", true, {1, 0, 0, 0}},
        {Type::WipeRight, "ObjectTransition/Wipe", true, {-1, 0, 0, 0}},
        {static_cast<Type>(42), "ObjectTransition/Fade", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        SceneObject* object = ShowPicture();
        // Counted before the transition, so the checks below see only the imposter's own node: one
        // more while it runs, the same number again afterwards.
        const std::size_t cameraChildren = Scene().GetCameraNode()->Children().size();
        Run(Transition(c.type, false, 1));
        PlayTo(0);
        TransitionImposter* imposter = Imposter(*object);
        ASSERT_NE(imposter, nullptr);
        // The object is hidden even for an in transition, since the imposter draws in its place
        // until the end.
        EXPECT_FALSE(object->IsShown());
        ASSERT_EQ(imposter->Materials().size(), 1u);
        // This reference is read for the last time at 499, because PlayTo(999) drops the imposter
        // that holds the material.
        const auto& material = *imposter->Materials().front();
        EXPECT_EQ(material.GetShader()->Name(), c.shader);
        if (c.direction) {
            EXPECT_EQ(material.GetVector("_direction"), c.vector);
        }
        EXPECT_EQ(Scene().GetCameraNode()->Children().size(), cameraChildren + 1);
        PlayTo(499);
        EXPECT_NEAR(material.GetFloat("_k"), 0.5f, 0.002f);
        PlayTo(999);
        EXPECT_EQ(object->imposter, nullptr);
        EXPECT_TRUE(object->IsShown());
        EXPECT_EQ(Scene().GetCameraNode()->Children().size(), cameraChildren) << "the imposter's node left";
        // A texture still lent here would mean the finished imposter had not returned it.
        EXPECT_EQ(graphics->Temporaries().LentCount(), 0u);
    }
}

TEST_F(ObjectTransitionsTest, AnObjectOnTwoLayersGetsTwoTexturesAndGivesBothBack) {
    auto back = Image("back", "", 0, 0, 10, 10);
    auto front = Image("front", "", 5, 5, 10, 10);
    front->layer = "fg";
    // The scene is started by hand because ShowPicture gives a single picture, and this test needs
    // one group with pictures on both "bg" and "fg". The objects are prepared with the resources
    // before Load runs, and built only after that.
    Start(size, size, {"bg", "fg"}, {Group("g", 0, 0, 1, {back, front})});
    const CommandList commands{Add("o", "g")};
    scene->PrepareObjects(commands, &resources);
    resources.Load([] {});
    Begin(commands);
    SceneObject* object = Build("o", "g");
    Run(Transition(Type::Fade, true, 1));
    PlayTo(0);
    ASSERT_NE(Imposter(*object), nullptr);
    EXPECT_EQ(Imposter(*object)->Textures().size(), 2u);
    EXPECT_EQ(Imposter(*object)->Materials().size(), 2u);
    EXPECT_EQ(graphics->Temporaries().LentCount(), 2u);
    PlayTo(999);
    EXPECT_EQ(graphics->Temporaries().LentCount(), 0u);
    EXPECT_FALSE(object->IsShown()) << "taken out";
}

TEST_F(ObjectTransitionsTest, ANewBeginReplacesTheImposterAndProgressIsClamped) {
    SceneObject* object = ShowPicture();
    Run(Transition(Type::Fade, false, 1));
    PlayTo(0);
    TransitionImposter* first = Imposter(*object);
    ASSERT_NE(first, nullptr);
    // Progress is held to 0 through 1 before it reaches the shader: 1.5 arrives as 1 and -0.2 as
    // 0.
    first->SetProgress(1.5f);
    EXPECT_EQ(first->Materials().front()->GetFloat("_k"), 1.0f);
    first->SetProgress(-0.2f);
    EXPECT_EQ(first->Materials().front()->GetFloat("_k"), 0.0f);
    // The second transition begins while the first imposter is still in place. One lent texture
    // afterwards shows the first gave its own back; two would mean both were kept. The pointer in
    // first is not to be used from here on.
    Run(Transition(Type::Fade, false, 1));
    PlayTo(0);
    EXPECT_EQ(graphics->Temporaries().LentCount(), 1u);
}

// Reading pixels back needs real rendering, so this fixture turns on the gpu flag that the base
// leaves off.
class ObjectTransitionPixelTest : public ObjectTransitionsTest {
protected:
    ObjectTransitionPixelTest() : ObjectTransitionsTest(true) {}
};

TEST_F(ObjectTransitionPixelTest, TheImposterAtOneLooksLikeTheObject) {
    // Half-transparent white over the black clear: a darkened edge would show as 0.25.
    SceneObject* object = ShowPicture({1, 1, 1, 0.5f});
    object->Root().SetPosition(8, 8);
    // The picture covers 8 up to 18 both ways: (12, 12) is inside, (8, 8) and (17, 17) are its
    // corner pixels, and (4, 4) and (20, 20) lie outside.
    const std::pair<int, int> probes[] = {{12, 12}, {8, 8}, {17, 17}, {4, 4}, {20, 20}};
    Render();
    std::vector<Host::Color> direct;
    for (const auto& [x, y] : probes) direct.push_back(Pixel(x, y));
    // Without this check, two renders that both came out black would agree and the comparison
    // below would prove nothing.
    ASSERT_NEAR(direct.front().r, 0.5f, 0.02f);
    Run(Transition(Type::Fade, false, 1));
    PlayTo(0);
    ASSERT_NE(Imposter(*object), nullptr);
    ASSERT_FALSE(object->IsShown());
    // Progress is set by hand because playing the timeline to its end would remove the imposter
    // before it could be rendered at 1.
    Imposter(*object)->SetProgress(1);
    Render();
    for (std::size_t i = 0; i < direct.size(); ++i) {
        const auto& [x, y] = probes[i];
        EXPECT_NEAR(Pixel(x, y).r, direct[i].r, 2.5f / 255) << x << "," << y;
        EXPECT_NEAR(Pixel(x, y).g, direct[i].g, 2.5f / 255) << x << "," << y;
    }
    Imposter(*object)->SetProgress(0);
    Render();
    EXPECT_NEAR(Pixel(12, 12).r, 0, 2.5f / 255) << "nothing at 0";
}

}  // namespace
}  // namespace Quillane::Player
