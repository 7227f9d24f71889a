/*
 * Checks the transitions between scenes: each captures the current picture, plays on the overlay
 * of its family and uncovers the live scene. Commands go through Apply onto the timeline, and
 * PlayTo moves through start, middle and end. The first tests watch the overlay's state, its
 * progress value and the count of borrowed textures, which has to return to zero. The pixel tests
 * repeat this on a GL device and compare colours, and one table covers the size limit for
 * captures.
 */
#include "scene/SceneTransitions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/graphics/Graphics.h"
#include "runtime/commands/SceneTransitionCommands.h"
#include "scene/RenderTextureUtil.h"
#include "tests/scene/ImageSceneFixture.h"

namespace Quillane::Player {
namespace {

namespace Cmd = Commands::SceneTransition;
using Family = SceneTransitions::Family;

template <class C>
std::shared_ptr<C> Transition(std::string id, float start, float time) {
    auto command = std::make_shared<C>();
    command->id = std::move(id);
    command->startTime = start;
    command->time = time;
    return command;
}

class SceneTransitionsTest : public Testing::ImageSceneFixture {
protected:
    explicit SceneTransitionsTest(bool gpu = false) : ImageSceneFixture(gpu) {
        transitions = &host.CreateObject("SceneTransitions").AddComponent<SceneTransitions>();
    }

    bool Apply(const std::shared_ptr<Command>& command) {
        return transitions->Apply(timeline, command, resources);
    }
    bool Shown(Family family) const { return transitions->Overlay(family).Object().ActiveSelf(); }
    float Progress(Family family) const {
        SceneTransitionOverlay& overlay = transitions->Overlay(family);
        // -1 lies outside the progress range 0 to 1, so an overlay without a material cannot pass
        // for one at its start.
        return overlay.GetMaterial() ? overlay.GetMaterial()->GetFloat(overlay.ProgressProperty()) : -1;
    }

    SceneTransitions* transitions = nullptr;
};

TEST_F(SceneTransitionsTest, EachCommandPlaysOnItsOverlay) {
    ShowOnly(Image("pic", "", 0, 0, 32, 32));
    struct Case {
        std::string label;
        std::shared_ptr<Command> command;
        Family family;
        std::string progress;
    };
    auto fade = Transition<Cmd::Fade>("f", 0, 1);
    fade->r = 0.25f, fade->g = 0.5f, fade->b = 0.75f;
    auto named = Transition<Cmd::Shader>("s", 0, 1);
    named->name = "GL-Transitions/SimpleZoom";
    auto missingShader = Transition<Cmd::Shader>("m", 0, 1);
    missingShader->name = "NoSuchTransition";
    auto missingMask = Transition<Cmd::Mask>("k", 0, 1);
    missingMask->maskTexture = "nowhere.png";
    // Each case names the family that really plays, which may differ from the command's own: a
    // mask without its picture and an unknown shader both fall back to blend. The progress
    // property differs too, being "_k" for fade and blend and "progress" for the named shaders.
    const Case cases[] = {
        {"fade", fade, Family::Fade, "_k"},
        {"blend", Transition<Cmd::Blend>("b", 0, 1), Family::Blend, "_k"},
        {"mask without its picture plays as blend", missingMask, Family::Blend, "_k"},
        {"page curl", Transition<Cmd::PageCurl>("p", 0, 1), Family::Shader, "progress"},
        {"water drop", Transition<Cmd::WaterDrop>("w", 0, 1), Family::Shader, "progress"},
        {"zoom", Transition<Cmd::Zoom>("z", 0, 1), Family::Shader, "progress"},
        {"shader by name", named, Family::Shader, "progress"},
        {"missing shader plays as blend", missingShader, Family::Blend, "_k"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one timeline and one set of overlays. Stopping the one and beginning an
        // empty state clears what the last case left, so each starts at 0.
        timeline.Stop();
        transitions->BeginCommands(timeline, {}, resources);
        ASSERT_TRUE(Apply(c.command));
        // The timeline event bears the command's id.
        EXPECT_TRUE(timeline.HasEvent(c.command->id));
        PlayTo(0);
        EXPECT_TRUE(Shown(c.family));
        EXPECT_EQ(transitions->Overlay(c.family).ProgressProperty(), c.progress);
        PlayTo(500);
        // The tolerance leaves room for the extra half millisecond that PlayTo adds, 0.0005 of a
        // transition one second long.
        EXPECT_NEAR(Progress(c.family), 0.5f, 0.002f);
        EXPECT_FALSE(transitions->LiveTextures().empty());
        PlayTo(1000);
        EXPECT_FALSE(Shown(c.family));
        EXPECT_TRUE(transitions->LiveTextures().empty());
        // Captures are temporaries on loan, so a count above 0 after the end would be a leak.
        EXPECT_EQ(graphics->Temporaries().LentCount(), 0u);
    }
    // The overlay is hidden by now but keeps its material, so the colour from the first case can
    // still be read.
    const Host::Color colour = transitions->Overlay(Family::Fade).GetMaterial()->GetColor("_Color");
    EXPECT_EQ(colour, (Host::Color{0.25f, 0.5f, 0.75f, 1}));
    // False tells the caller that the command is not one this component handles.
    EXPECT_FALSE(Apply(Add("o", "pic")));
    // The base of the transitions is none of the seven.
    EXPECT_FALSE(Apply(Transition<Cmd::TransitionCommand>("t", 0, 1)));
}

TEST_F(SceneTransitionsTest, ShaderNamesAreLookedUpOnceMissesToo) {
    const auto first = transitions->FindShader("GL-Transitions/InvertedPageCurl");
    EXPECT_NE(first, nullptr);
    // The same pointer for both calls shows that the second came from the first lookup's result.
    EXPECT_EQ(transitions->FindShader("GL-Transitions/InvertedPageCurl"), first);
    EXPECT_EQ(transitions->FindShader("../Copy"), nullptr);
    EXPECT_EQ(transitions->FindShader("NoSuch"), nullptr);
}

TEST_F(SceneTransitionsTest, ALaterTransitionOfTheFamilyKeepsTheOverlay) {
    ShowOnly(Image("pic", "", 0, 0, 32, 32));
    Apply(Transition<Cmd::Blend>("first", 0, 1));
    // The two overlap from 0.5 to 1 s on one blend overlay. At 600 ms the second has taken it
    // over, and at 1100 ms its progress is (1.1 - 0.5) / 1 = 0.6, although the first ended at
    // 1000.
    Apply(Transition<Cmd::Blend>("second", 0.5f, 1));
    PlayTo(600);
    EXPECT_TRUE(Shown(Family::Blend));
    PlayTo(1100);
    // The first one's end leaves the second one's picture shown.
    EXPECT_TRUE(Shown(Family::Blend));
    // Black here would mean that the first one's end step had cleared the picture the second still
    // shows.
    EXPECT_NE(transitions->Overlay(Family::Blend).GetMaterial()->GetTexture("_MainTex"),
              graphics->BlackTexture());
    EXPECT_NEAR(Progress(Family::Blend), 0.6f, 0.01f);
    PlayTo(1600);
    EXPECT_FALSE(Shown(Family::Blend));
    EXPECT_EQ(graphics->Temporaries().LentCount(), 0u);
}

TEST_F(SceneTransitionsTest, BeginCommandsEndsARunningTransition) {
    ShowOnly(Image("pic", "", 0, 0, 32, 32));
    Apply(Transition<Cmd::Zoom>("z", 0, 1));
    PlayTo(300);
    ASSERT_TRUE(Shown(Family::Shader));
    // A new state cuts the transition off at 300 ms: the overlay hides and its texture goes back
    // at once, without waiting for the end step.
    transitions->BeginCommands(timeline, {}, resources);
    EXPECT_FALSE(Shown(Family::Shader));
    EXPECT_TRUE(transitions->LiveTextures().empty());
    EXPECT_EQ(graphics->Temporaries().LentCount(), 0u);
    // The old end step gives nothing back twice.
    PlayTo(1000);
    EXPECT_EQ(graphics->Temporaries().LentCount(), 0u);
}

TEST_F(SceneTransitionsTest, AStartFiredAgainGivesBackItsFirstCapture) {
    ShowOnly(Image("pic", "", 0, 0, 32, 32));
    Apply(Transition<Cmd::Fade>("f", 0.1f, 1));
    PlayTo(200);
    // This makes the start step run a second time with no end step in between. Without giving back
    // the first capture, two textures would be live.
    timeline.JumpTo(std::nullopt, true);
    PlayTo(200);
    EXPECT_EQ(transitions->LiveTextures().size(), 1u);
}

TEST(RenderTextureUtilTest, CappedSizes) {
    struct Case {
        int width, height, maxTexture, memoryMb;
        int expectedWidth, expectedHeight;
    };
    // The longer side is capped at 2048 at most, lower when memory or the device's texture limit
    // is small, and the shorter side follows in proportion, rounded down. 1080 × 2340 under 2048
    // gives 1080 × 2048 / 2340 = 945.2, so 945; with 1500 MB the cap is 1024 and gives 472. Sizes
    // already under the cap, such as 512 × 512, are not enlarged.
    const Case cases[] = {
        {1080, 2340, 4096, 4096, 945, 2048}, {1080, 2340, 4096, 1500, 472, 1024},
        {2340, 1080, 4096, 4096, 2048, 945}, {1080, 2340, 1024, 4096, 472, 1024},
        {512, 512, 4096, 1500, 512, 512},    {3000, 3000, 8192, 8192, 2048, 2048},
        {720, 1280, 512, 1500, 288, 512},
    };
    for (const Case& c : cases) {
        const RenderTextureUtil::Size size =
            RenderTextureUtil::CappedSize(c.width, c.height, {c.maxTexture, c.memoryMb});
        EXPECT_EQ(size.width, c.expectedWidth) << c.width << "x" << c.height << " " << c.memoryMb;
        EXPECT_EQ(size.height, c.expectedHeight) << c.width << "x" << c.height << " " << c.memoryMb;
    }
}

// On the GL device: a red picture over the 32 × 32 screen is captured, then the object
// is hidden, so the live scene behind the overlay is black.
class SceneTransitionPixelTest : public SceneTransitionsTest {
protected:
    SceneTransitionPixelTest() : SceneTransitionsTest(true) {}

    void StartOn(const std::shared_ptr<Command>& command) {
        SceneObject* object =
            ShowOnly(Image("pic", "", 0, 0, 32, 32, Scene2DNodes::BlendMode::Normal, {1, 0, 0, 1}));
        // Files have to be loaded before Apply, since a mask whose picture is not there would play
        // as blend.
        transitions->CollectResources({command}, resources);
        bool loaded = false;
        resources.Load([&] { loaded = true; });
        ASSERT_TRUE(loaded);
        ASSERT_TRUE(Apply(command));
        // Runs the start step, which captures the red picture. Hiding the object any earlier would
        // capture black.
        PlayTo(0);
        object->SetShown(false);
    }
    // Allows three steps of an 8-bit channel for rounding and leaves alpha out.
    void Expect(int x, int y, Host::Color want, const std::string& what) {
        const Host::Color got = Pixel(x, y);
        EXPECT_NEAR(got.r, want.r, 3.0f / 255) << what;
        EXPECT_NEAR(got.g, want.g, 3.0f / 255) << what;
        EXPECT_NEAR(got.b, want.b, 3.0f / 255) << what;
    }
};

TEST_F(SceneTransitionPixelTest, FadeShowsItsColourAtTheMidpoint) {
    // Over 2 s the first half goes from the capture to the colour and the second from the colour
    // to the live scene. At 1500 ms half the green is left over black, hence 0.5.
    auto fade = Transition<Cmd::Fade>("f", 0, 2);
    fade->g = 1;
    StartOn(fade);
    Render();
    Expect(16, 16, {1, 0, 0, 1}, "start: the captured scene");
    PlayTo(1000);
    Render();
    Expect(16, 16, {0, 1, 0, 1}, "midpoint: the colour");
    PlayTo(1500);
    Render();
    Expect(16, 16, {0, 0.5f, 0, 1}, "three quarters: half the colour over the live scene");
    PlayTo(2000);
    Render();
    Expect(16, 16, {0, 0, 0, 1}, "end: the live scene");
}

TEST_F(SceneTransitionPixelTest, MaskUncoversWhereTheMaskIsDark) {
    // Two texels stretched over 32 pixels: the black one covers the left half, the white one the
    // right. The points at x 4 and 28 keep well away from the border at 16.
    Picture("mask.png", 2, 1, [](int x, int) {
        return x == 0 ? Texel{0, 0, 0, 255} : Texel{255, 255, 255, 255};
    });
    auto mask = Transition<Cmd::Mask>("m", 0, 2);
    mask->maskTexture = "mask.png";
    StartOn(mask);
    PlayTo(1000);
    Render();
    Expect(4, 16, {0, 0, 0, 1}, "dark half: the live scene");
    Expect(28, 16, {1, 0, 0, 1}, "light half: the captured scene");
}

TEST_F(SceneTransitionPixelTest, ShadersStartOnTheCaptureAndEndOnTheLiveScene) {
    for (const char* name :
         {"GL-Transitions/InvertedPageCurl", "GL-Transitions/WaterDrop", "GL-Transitions/SimpleZoom"}) {
        SCOPED_TRACE(name);
        timeline.Stop();
        auto shader = Transition<Cmd::Shader>("s", 0, 2);
        shader->name = name;
        StartOn(shader);
        Render();
        Expect(16, 16, {1, 0, 0, 1}, "progress 0");
        // 1998 of 2000 ms is progress 0.999. At 2000 the overlay would already be hidden, and the
        // check would see the scene itself, not the shader's last picture.
        PlayTo(1998);
        Render();
        Expect(16, 16, {0, 0, 0, 1}, "progress almost 1: the scene as it is now");
    }
}

}  // namespace
}  // namespace Quillane::Player
