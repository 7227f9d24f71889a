/*
 * Plays real clips through the video node and checks the picture on the screen, the player's
 * texture and the story around it. Clips are written to a temporary folder, read back by name
 * through the resource provider and started either by a chapter with a video command or by
 * building a description directly. Decoding takes real time, so the tests do not count frames:
 * RunUntil keeps updating and drawing until a condition holds or a time limit passes. The
 * placement of the quad is plain arithmetic and is tested without a scene.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "host/GameObject.h"
#include "host/Log.h"
#include "host/graphics/SpriteRenderer.h"
#include "host/graphics/Texture2D.h"
#include "media/NativeVideoPlayer.h"
#include "resources/providers/FileResProvider.h"
#include "resources/providers/ResProviders.h"
#include "runtime/Engine.h"
#include "runtime/General.h"
#include "scene/VideoNode.h"
#include "scene/VideoNodeInstance.h"
#include "tests/scene/SceneFixture.h"
#include "tests/support/ChapterBuilder.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace Quillane::Player {
namespace {

using Scene2DNodes::VideoNode;
using Scene2DNodes::VideoNodeInstance;
using Testing::ChapterBuilder;
using Testing::Make;
using Testing::Plain;

constexpr int ScreenWidth = 64;
constexpr int ScreenHeight = 32;

// Videos through the real back end on the headless GL device: a 64 × 32 screen showing a
// 64 × 32 canvas, one pixel per canvas unit, with clips made here by ffmpeg and read
// through a folder provider.
class VideoNodeTest : public Testing::SceneFixture {
protected:
    VideoNodeTest() : SceneFixture(true, ScreenWidth, ScreenHeight) {
        host.CreateObject("VideoKind").AddComponent<VideoNode>();
        // Plays the jumps of the stories.
        AddModule<General>("General");
        // Both the cache and the provider point into the test's own folder, so clips are named by
        // bare file names and nothing is shared with another test.
        NativeVideoPlayer::SetTemporaryCacheFolder(folder.Path() / "cache");
        ResProviders::SetCurrent(std::make_shared<FileResProvider>(folder.Path()));
    }

    // An mpeg4 clip from a lavfi source graph, e.g. "color=c=red:s=64x48:r=10:d=3".
    std::string MakeClip(const std::string& name, const std::string& graph) {
        const std::filesystem::path path = folder.Path() / name;
        // Names and graphs are our own, so the command line needs no further quoting.
        const std::string command = "ffmpeg -nostdin -v error -y -f lavfi -i \"" + graph +
                                    "\" -c:v mpeg4 -q:v 2 \"" + path.string() + "\"";
        // A failure is reported but the name is still returned, so the test goes on and shows what
        // follows from the missing clip.
        EXPECT_EQ(std::system(command.c_str()), 0) << "ffmpeg could not make the clip: " << command;
        return name;
    }
    std::string BrokenFile() {
        // The fixed seed gives the same bytes on every run, so the back ends meet the same broken
        // file each time.
        std::mt19937 random(11);
        std::ofstream out(folder.Path() / "broken.mp4", std::ios::binary);
        for (int i = 0; i < 4096; ++i) out.put(static_cast<char>(random() & 0xFF));
        return "broken.mp4";
    }

    static std::shared_ptr<Command> Video(std::string id, float time, std::string path, std::string layer) {
        auto video = Make<Commands::Scene2D::Video>(std::move(id), time);
        video->path = std::move(path);
        video->layer = std::move(layer);
        return video;
    }

    // State A holds the commands under test. State B holds one event and no video, so being in B
    // can be recognised by that event, and entering it drops the video object.
    void PlayStory(Player::CommandList a) {
        Engine::SetChapter(
            ChapterBuilder("ch").State("A", std::move(a)).State("B", {Plain("b-start", 0)}).Build(), nullptr);
        Engine::Jump("A", true, nullptr);
    }
    bool InStateB() { return Engine().CurrentTimeline().HasEvent("b-start"); }

    // Frames (each drawn) until done holds; the back ends decode in real time.
    bool RunUntil(const std::function<bool()>& done,
                  std::chrono::milliseconds limit = std::chrono::seconds(15)) {
        // The limit is wall-clock time, because decoding does not follow the frame count; the
        // short sleep leaves the decoder time to work.
        const auto end = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < end) {
            Frame();
            graphics->RenderFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Asked once more after the loop, so a condition met by the last frame still counts. It is
        // therefore called again after it has held and must bear that.
        return done();
    }
    void RunFor(std::chrono::milliseconds span) {
        // The condition never holds, so the frames run for the whole span.
        RunUntil([] { return false; }, span);
    }

    Host::Color ScreenAt(int x, int y) {
        // Shows what the last RenderFrame drew. Row 0 is the bottom of the screen, so a larger y
        // is higher up.
        return graphics->ReadScreen()[static_cast<std::size_t>(y * ScreenWidth + x)];
    }
    // The limits leave room for the small colour errors of a lossy clip.
    static bool IsRed(Host::Color c) { return c.r > 0.85f && c.g < 0.15f && c.b < 0.15f; }
    static bool IsBlue(Host::Color c) { return c.r < 0.15f && c.g < 0.15f && c.b > 0.85f; }
    static bool IsBlack(Host::Color c) { return c.r < 0.05f && c.g < 0.05f && c.b < 0.05f; }

    // The video node of the scene's only video object (held, so it can be looked at
    // after its object went).
    std::shared_ptr<VideoNodeInstance> FindVideoNode() {
        if (!scene->Objects()) return nullptr;
        for (const auto& [id, object] : *scene->Objects()) {
            // The object made for a video command has an id with this prefix; other objects are
            // passed over.
            if (!id.starts_with("video_")) continue;
            for (const auto& child : object->Root().Children())
                if (auto video = std::dynamic_pointer_cast<VideoNodeInstance>(child)) return video;
        }
        return nullptr;
    }
    // Having a mesh means that the quad has been placed. A missing node, object or renderer counts
    // as no quad, so it can be polled from the first frame on.
    static bool HasQuad(const std::shared_ptr<VideoNodeInstance>& node) {
        const Host::GameObject* object = node ? node->VideoObject() : nullptr;
        const auto* renderer = object ? object->GetComponent<Host::SpriteRenderer>() : nullptr;
        return renderer && renderer->GetMesh();
    }
    static Host::Color TextureCentre(const NativeVideoPlayer& player) {
        // Reads the player's own texture and not the screen, so it also works while the object is
        // hidden. Without a texture the result is neither red nor blue.
        const auto texture = std::dynamic_pointer_cast<Host::Texture2D>(player.GetTexture());
        if (!texture) return Host::Color::Clear();
        const std::vector<Host::Color> pixels = texture->ReadPixels();
        // Pixels lie row by row: for 64 × 64 the centre is 32 × 64 + 32 = 2080.
        return pixels[static_cast<std::size_t>(texture->Height() / 2 * texture->Width() +
                                               texture->Width() / 2)];
    }

    // A member, so it exists before the constructor's body uses its path.
    Testing::TempDir folder;
};

TEST(VideoNodeQuad, SizesFollowTheVideosAspectOnTheDerivedAxis) {
    struct Row {
        const char* what;
        float x, y, w, h;
        int videoWidth, videoHeight;
        VideoNode::QuadRect expected;
    };
    // A size that is not given follows from the other and the video's aspect, and the quad is
    // centred on that axis. First row: 4 × 1920 / 1080 = 7.111 wide, so x = 0 - 3.556. Second: 8 ×
    // 1080 / 1920 = 4.5 high, so y = 20 - 2.25 = 17.75. An axis with its own size keeps its
    // coordinate as the corner.
    const Row rows[] = {
        {"width from height, x the centre", 0, 0, 0, 4, 1920, 1080, {-3.5555556f, 0, 7.1111112f, 4}},
        {"height from width, y the centre", 10, 20, 8, 0, 1920, 1080, {10, 17.75f, 8, 4.5f}},
        {"both given", 1, 2, 3, 4, 1920, 1080, {1, 2, 3, 4}},
        {"below 0.01 counts as none", 0, 0, 0.009f, 6, 64, 48, {-4, 0, 8, 6}},
        {"a negative size is a size", 0, 0, -0.02f, 6, 64, 48, {0, 0, -0.02f, 6}},
        {"both zero: no area", 5, 5, 0, 0, 64, 48, {5, 5, 0, 0}},
    };
    for (const Row& row : rows) {
        VideoNode::Description description;
        description.x = row.x;
        description.y = row.y;
        description.w = row.w;
        description.h = row.h;
        const VideoNode::QuadRect quad = VideoNode::PlaceQuad(description, row.videoWidth, row.videoHeight);
        EXPECT_NEAR(quad.x, row.expected.x, 1e-4f) << row.what;
        EXPECT_NEAR(quad.y, row.expected.y, 1e-4f) << row.what;
        EXPECT_NEAR(quad.width, row.expected.width, 1e-4f) << row.what;
        EXPECT_NEAR(quad.height, row.expected.height, 1e-4f) << row.what;
    }
}

TEST_F(VideoNodeTest, AVideoCommandPlaysTheClipCentredOnItsLayer) {
    // 64 × 96 at the canvas height of 32: about 21.3 wide, centred, so x 21.3 .. 42.7.
    const std::string clip = MakeClip("red.mp4", "color=c=red:s=64x96:r=10:d=3");
    Start(64, 32, {"bg", "fg"}, {});
    // The back end chosen at start (libVLC here), then the engine's own player.
    for (const bool enginePlayer : {false, true}) {
        SCOPED_TRACE(enginePlayer ? "engine player" : "first back end");
        // Set before the story starts, so that the choice is in place when the video command makes
        // its player.
        NativeVideoPlayer::SetPreferEnginePlayer(enginePlayer);
        // The late event keeps state A running for 30 s, longer than RunUntil waits.
        PlayStory({Video("v", 0, clip, "fg"), Plain("a-end", 30)});

        std::shared_ptr<VideoNodeInstance> node;
        ASSERT_TRUE(RunUntil([&] {
            // Looked up again on each pass, as the node appears some frames after the jump. The
            // quad alone is not enough, since the red pixel shows that a decoded picture was
            // drawn.
            node = FindVideoNode();
            return HasQuad(node) && IsRed(ScreenAt(32, 16));
        })) << "the clip never showed";
        const Host::Color centre = ScreenAt(32, 16);
        EXPECT_NEAR(centre.r, 1.0f, 0.1f);
        EXPECT_NEAR(centre.g, 0.0f, 0.1f);
        EXPECT_NEAR(centre.b, 0.0f, 0.1f);
        EXPECT_EQ(node->Player().GetWidth(), 64);
        EXPECT_EQ(node->Player().GetHeight(), 96);
        // Columns 23 and 41 lie just inside the quad, near its bottom and top; 19 and 45 lie just
        // outside. Together they bind both its width and its centring.
        EXPECT_TRUE(IsRed(ScreenAt(23, 1)));
        EXPECT_TRUE(IsRed(ScreenAt(41, 30)));
        EXPECT_TRUE(IsBlack(ScreenAt(19, 16))) << "left of the quad";
        EXPECT_TRUE(IsBlack(ScreenAt(45, 16))) << "right of the quad";

        // The quad's box is a hit; a point beside it is not.
        EXPECT_TRUE(node->HitTest(Scene2D::ScreenToWorld({32, 16})));
        EXPECT_FALSE(node->HitTest(Scene2D::ScreenToWorld({16, 16})));
        // The video's engine object hangs below the named scene layer.
        const Host::GameObject* above = node->VideoObject();
        ASSERT_NE(above, nullptr);
        while (above && above->Name().starts_with("layer<") == false) above = above->Parent();
        ASSERT_NE(above, nullptr);
        EXPECT_EQ(above->Name(), "layer<fg>");
    }
}

TEST_F(VideoNodeTest, AMissingOrBrokenVideoLeavesTheStoryPlaying) {
    Start(64, 32, {"bg"}, {});
    const std::string broken = BrokenFile();
    for (const std::string& path : {std::string("absent.mp4"), broken}) {
        // Made before the story starts, so a warning logged right at the start is caught, and made
        // anew per path, so the first file's warning cannot serve for the second.
        Testing::LogCapture capture;
        PlayStory({Video("v", 0, path, "bg"), Testing::JumpTo("j", 0.5f, "B")});
        const auto logged = [&] {
            for (const std::string& text : capture.Texts(Host::LogLevel::Warning))
                if (text.find("video " + path) != std::string::npos) return true;
            return false;
        };
        // Waits for both, as the jump at 0.5 s and the warning may come in either order. The
        // separate checks below tell which one is missing.
        EXPECT_TRUE(RunUntil([&] { return InStateB() && logged(); })) << path;
        EXPECT_TRUE(InStateB()) << path << ": the story went on";
        EXPECT_TRUE(logged()) << path << ": a warning names the file";
        EXPECT_TRUE(IsBlack(ScreenAt(32, 16))) << path << ": nothing is drawn";
        EXPECT_FALSE(HasQuad(FindVideoNode())) << path;
    }
}

TEST_F(VideoNodeTest, HidingTheObjectPausesTheVideoAndRemovingItReleasesThePlayer) {
    // Red for half a second, then blue.
    const std::string clip = MakeClip(
        "redthenblue.mp4",
        "color=c=red:s=64x64:r=10:d=2,drawbox=x=0:y=0:w=64:h=64:color=blue:t=fill:enable='gte(t,0.5)'");
    Start(64, 32, {"bg"}, {});
    PlayStory({Video("v", 0, clip, "bg"), Plain("a-end", 30)});
    std::shared_ptr<VideoNodeInstance> node;
    // Waits for the quad and no longer, because the clip stays red for just half a second.
    ASSERT_TRUE(RunUntil([&] {
        node = FindVideoNode();
        return HasQuad(node);
    }));
    // What RemoveObject does: the object's root hides, which only hides its layer objects.
    SceneObject* object = nullptr;
    // The story has one video and nothing else to show, so the last object visited is the video's.
    for (const auto& [id, candidate] : *scene->Objects()) object = candidate.get();
    ASSERT_NE(object, nullptr);
    object->SetShown(false);
    // The clip must still be red when it is hidden; otherwise the check after the wait would prove
    // nothing.
    ASSERT_TRUE(IsRed(TextureCentre(node->Player())));
    // Three times the length of the red part, so a video that kept running would have turned blue
    // by now.
    RunFor(std::chrono::milliseconds(1500));
    EXPECT_TRUE(IsRed(TextureCentre(node->Player()))) << "the hidden video stood still";

    object->SetShown(true);
    EXPECT_TRUE(RunUntil([&] { return IsBlue(TextureCentre(node->Player())); }))
        << "shown again, it plays on";

    // The next state does not add it: the object goes and the player with it.
    Engine::Jump("B", true, nullptr);
    // One frame lets the scene take up the new state and drop the object.
    Frame();
    EXPECT_EQ(FindVideoNode(), nullptr);
    // The test still holds the node, so it can be asked after its removal: it has let go of its
    // engine object and of the player's texture.
    EXPECT_EQ(node->VideoObject(), nullptr);
    EXPECT_EQ(node->Player().GetTexture(), nullptr);
    EXPECT_EQ(Host::GameObject::Find("VideoPlayer"), nullptr) << "the player's updater went";
    // Draws again, because the screen would otherwise still show the last picture.
    graphics->RenderFrame();
    EXPECT_TRUE(IsBlack(ScreenAt(32, 16)));
}

TEST_F(VideoNodeTest, AlphaOnTheRightHalfCutsThePictureOut) {
    // Left half red; right half the alpha: white above, black below.
    const std::string clip =
        MakeClip("split.mp4",
                 "color=c=red:s=64x64:r=10:d=3,drawbox=x=32:y=0:w=32:h=32:color=white:t=fill,"
                 "drawbox=x=32:y=32:w=32:h=32:color=black:t=fill");
    auto description = std::make_shared<VideoNode::Description>();
    description->id = "clip";
    description->path = clip;
    description->layer = "bg";
    // With both sizes given the quad covers the whole canvas and the clip's aspect plays no part.
    // The picture, the left 32 columns, is stretched to 64, so screen column 8 shows clip column
    // 4.
    description->w = 64;
    description->h = 32;
    description->separateAlpha = VideoNode::SeparateAlpha::AlphaOnRight;
    Start(64, 32, {"bg"}, {description});
    const CommandList commands = {Add("o", "clip")};
    // Without a story the test takes the scene's steps itself: collect the resources, load them,
    // begin the commands, then build the object.
    scene->CollectResources(commands, resources);
    bool loaded = false;
    resources.Load([&] { loaded = true; });
    // Checked straight after Load, so the callback has to run before Load returns.
    ASSERT_TRUE(loaded);
    Begin(commands);
    ASSERT_NE(Build("o", "clip"), nullptr);
    // The clip's top half has white alpha and appears at the larger y values. Once it is red, the
    // lower half can be checked, as black there is then a cut-out and not a picture still to come.
    ASSERT_TRUE(RunUntil([&] { return IsRed(ScreenAt(32, 28)); })) << "the upper half shows the picture";
    EXPECT_TRUE(IsRed(ScreenAt(8, 24)));
    EXPECT_TRUE(IsBlack(ScreenAt(32, 4))) << "the lower half is cut out";
    EXPECT_TRUE(IsBlack(ScreenAt(56, 8)));
}

}  // namespace
}  // namespace Quillane::Player
