/*
 * Checks the demo story's packed scene twice: as data, by reading it into descriptions, and as
 * pixels, by drawing two of its objects on a headless screen. The data tests look descriptions up
 * by index, so they depend on the order in which the demo lists them. The pixel tests hand the
 * same data to the scene, prepare and load its resources, build one object, render a frame and
 * copy the screen into the fixture before sampling it. Sample points come from dividing canvas
 * coordinates by 4.
 */
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "resources/binary/BinaryOptions.h"
#include "resources/binary/BinarySerializer.h"
#include "resources/providers/FileResProvider.h"
#include "resources/providers/ResProviders.h"
#include "scene/ImageNode.h"
#include "scene/ImageScrollNode.h"
#include "scene/Scene2DData.h"
#include "scene/Scene2DDataLoader.h"
#include "scene/SceneRecords.h"
#include "scene/TextNode.h"
#include "scene/TransformNode.h"
#include "scene/dragonbones/DragonbonesNode.h"
#include "scene/dragonbones/DragonbonesVariantsNode.h"
#include "scene/particles/ParticlesNode.h"
#include "scene/spine/SpineNode.h"
#include "tests/scene/SceneFixture.h"

namespace Quillane::Player {
namespace {

using namespace Scene2DNodes;

// The build must define this macro as the folder that holds the packed scene and its pictures.
const std::string demoDir = QUILLANE_DEMO_STORY_DIR;

// The demo's scene data as the build packed it, read with the scene's records; every
// reader warning is kept (a misspelt class or member in the JSON shows only as one).
std::shared_ptr<Drama::Scene2DData> ReadDemoScene(std::vector<std::string>& warnings) {
    std::ifstream in(demoDir + "/scene-1.bin", std::ios::binary);
    // istreambuf_iterator passes on each byte as it is, where istream_iterator would skip
    // whitespace; {} is the end of the stream.
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(in), {});
    BinaryReadOptions options;
    options.createInstance = &Scene2DDataLoader::CreateScene2DDataInstance;
    options.onWarning = [&](const std::string& text) { warnings.push_back(text); };
    return BinarySerializer::Deserialize<Drama::Scene2DData>(bytes, SceneRecords(), &options);
}

TEST(DemoSceneDataTest, PackedFileHoldsTheCanvasLayersAndImages) {
    std::vector<std::string> warnings;
    const auto data = ReadDemoScene(warnings);
    ASSERT_NE(data, nullptr);
    // front() is evaluated only when the check fails, and then the list has at least one entry.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    EXPECT_EQ(data->width, 720);
    EXPECT_EQ(data->height, 1280);
    ASSERT_EQ(data->layers.size(), 2u);
    EXPECT_EQ(data->layers[0]->name, "background");
    EXPECT_EQ(data->layers[1]->name, "characters");

    struct Want {
        const char* id;
        const char* path;
        const char* layer;
        float w, h;
    };
    // Rows stand in the order of the packed descriptions, because the loop compares row i with
    // descriptions[i].
    const Want wants[] = {{"harbour", "harbour.png", "background", 720, 1280},
                          {"mira", "mira.png", "characters", 240, 480},
                          {"clouds", "clouds.png", "background", 720, 380}};
    // The pictures, then the sign, the two skeleton characters and the lamp's glow.
    ASSERT_EQ(data->descriptions.size(), std::size(wants) + 4);
    for (std::size_t i = 0; i < std::size(wants); ++i) {
        const auto* image = dynamic_cast<const ImageNode::Description*>(data->descriptions[i].get());
        ASSERT_NE(image, nullptr) << wants[i].id;
        EXPECT_EQ(image->id, wants[i].id);
        EXPECT_EQ(image->path, wants[i].path);
        EXPECT_EQ(image->layer, wants[i].layer);
        EXPECT_EQ(image->w, wants[i].w) << wants[i].id;
        EXPECT_EQ(image->h, wants[i].h) << wants[i].id;
        EXPECT_EQ(image->blendMode, BlendMode::Normal) << wants[i].id;
        EXPECT_EQ(image->a, 1.0f) << wants[i].id;
    }
    // The same entry passed as an image in the loop above, so a scrolling image's description
    // extends the plain one; here its own members are checked.
    const auto* clouds = dynamic_cast<const ImageScrollNode::Description*>(data->descriptions[2].get());
    ASSERT_NE(clouds, nullptr);
    EXPECT_EQ(clouds->speedx, 0.05f);
    EXPECT_EQ(clouds->scalex, 2.0f);
    const auto* sign = dynamic_cast<const TransformNode::Description*>(data->descriptions[3].get());
    ASSERT_NE(sign, nullptr);
    ASSERT_EQ(sign->children.size(), 1u);
    const auto* text = dynamic_cast<const TextNode::Description*>(sign->children.front().get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->variable, "lamps");
    EXPECT_EQ(text->layer, "characters");
    const auto* glow = dynamic_cast<const ParticlesNode::Description*>(data->descriptions.back().get());
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(glow->id, "lamp-glow");
    EXPECT_EQ(glow->path, "sparks-bundle.json");
    EXPECT_EQ(glow->atlasPath, "sparks-atlas.json");
    EXPECT_EQ(glow->emitter, "glow");
    EXPECT_EQ(glow->layer, "background");
    EXPECT_EQ(glow->scale, 1.0f);
}

// A quarter-size portrait screen (180 × 320) on the headless GL device: one screen
// pixel is 4 × 4 canvas units. Mira stands at canvas (240, 160), 240 × 480.
class DemoScenePixelTest : public Testing::SceneFixture {
protected:
    DemoScenePixelTest() : SceneFixture(true, 180, 320) {
        host.CreateObject("ImageKind").AddComponent<ImageNode>();
        ResProviders::SetCurrent(std::make_shared<FileResProvider>(demoDir));
    }
    // A derived destructor runs before the base fixture's, so the resources are released while the
    // fixture's own members still exist.
    ~DemoScenePixelTest() override { resources.ReleaseAll(); }

    // Screen pixel (x, y), bottom left origin, as bytes.
    std::array<int, 3> At(int x, int y) const {
        // Pixels lie row by row from the bottom, 180 to a row, so At(90, 94) reads index 94 × 180
        // + 90 = 17010. at() throws on an index out of range, which includes the case of a screen
        // not yet read.
        const Host::Color c = screen.at(static_cast<std::size_t>(y * 180 + x));
        // Adding 0.5 before the cast rounds to the nearest byte instead of down.
        return {static_cast<int>(c.r * 255 + 0.5f), static_cast<int>(c.g * 255 + 0.5f),
                static_cast<int>(c.b * 255 + 0.5f)};
    }
    static void ExpectNear(std::array<int, 3> got, std::array<int, 3> want, const std::string& what) {
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 2) << what << " channel " << i;
    }

    std::vector<Host::Color> screen;
};

TEST(DemoSceneDataTest, PackedFileHoldsTheSkeletonCharacters) {
    std::vector<std::string> warnings;
    const auto data = ReadDemoScene(warnings);
    ASSERT_NE(data, nullptr);
    // The lamp's glow follows them.
    ASSERT_EQ(data->descriptions.size(), 7u);
    const auto* lamplighter = dynamic_cast<const TransformNode::Description*>(data->descriptions[4].get());
    const auto* keeper = dynamic_cast<const TransformNode::Description*>(data->descriptions[5].get());
    ASSERT_TRUE(lamplighter && keeper);
    ASSERT_EQ(lamplighter->children.size(), 2u);
    const auto* body = dynamic_cast<const DragonbonesNode::Description*>(lamplighter->children[0].get());
    ASSERT_TRUE(body);
    EXPECT_EQ(body->path, "lamplighter_ske.json");
    ASSERT_EQ(body->interaction.size(), 1u);
    EXPECT_EQ(body->interaction[0]->bone, "lamp");
    const auto* lamp =
        dynamic_cast<const DragonbonesVariantsNode::Description*>(lamplighter->children[1].get());
    ASSERT_TRUE(lamp && lamp->slots.Find("lamp"));
    const auto* lit = lamp->slots.Find("lamp")->Find("lamp_lit");
    // Both the entry and the pointer it holds are tested, since the next two lines dereference
    // both.
    ASSERT_TRUE(lit && *lit);
    EXPECT_TRUE((*lit)->Check({{"lamp", "lit"}}));
    EXPECT_FALSE((*lit)->Check({}));
    ASSERT_EQ(keeper->children.size(), 1u);
    const auto* spine = dynamic_cast<const SpineNode::Description*>(keeper->children[0].get());
    ASSERT_TRUE(spine);
    EXPECT_EQ(spine->atlasPath, "keeper.atlas");
}

TEST_F(DemoScenePixelTest, MiraDrawsHerPictureAtHerPlace) {
    std::vector<std::string> warnings;
    const auto data = ReadDemoScene(warnings);
    ASSERT_NE(data, nullptr);
    Scene2D::SetCanvasSize(data->width, data->height);
    Scene2D::SetLayerDescriptions(data->layers);
    Scene2D::SetDescriptions(data->descriptions, nullptr);

    const CommandList commands{Add("m", "mira")};
    scene->PrepareObjects(commands, &resources);
    bool loaded = false;
    // The flag is checked straight after Load, so the callback must have run by the time Load
    // returns; the build below does not wait.
    resources.Load([&] { loaded = true; });
    ASSERT_TRUE(loaded);
    Begin(commands);
    ASSERT_NE(Build("m", "mira"), nullptr);
    graphics->RenderFrame();
    screen = graphics->ReadScreen();

    // She covers canvas x 240 to 480 and y 160 to 640, which is screen x 60 to 120 and y 40 to
    // 160. This point is well outside, and the samples around her lie two pixels beyond each edge.
    const std::array<int, 3> ground = At(10, 10);
    // The picture's coat (#2a9d8f) and face (#f2c6a0), placed by the picture's top row
    // being the figure's head; its transparent corner and the space around it show the
    // empty screen.
    ExpectNear(At(90, 94), {0x2a, 0x9d, 0x8f}, "coat");
    ExpectNear(At(90, 135), {0xf2, 0xc6, 0xa0}, "face");
    ExpectNear(At(61, 158), ground, "transparent corner");
    ExpectNear(At(58, 94), ground, "left of her");
    ExpectNear(At(122, 94), ground, "right of her");
    ExpectNear(At(90, 38), ground, "below her");
    ExpectNear(At(90, 162), ground, "above her");
    // Her left boot (#264653), near her bottom edge.
    ExpectNear(At(82, 50), {0x26, 0x46, 0x53}, "left boot");
}

TEST_F(DemoScenePixelTest, TheSignShowsItsVariableInLightLettersAtTheTop) {
    host.CreateObject("TextKind").AddComponent<TextNode>();
    std::vector<std::string> warnings;
    const auto data = ReadDemoScene(warnings);
    ASSERT_NE(data, nullptr);
    Scene2D::SetCanvasSize(data->width, data->height);
    Scene2D::SetLayerDescriptions(data->layers);
    Scene2D::SetDescriptions(data->descriptions, nullptr);
    const CommandList commands{Add("s", "sign")};
    scene->PrepareObjects(commands, &resources);
    resources.Load([] {});
    Begin(commands);
    ASSERT_NE(Build("s", "sign"), nullptr);
    // The words come from the variable named in the sign's text description, so it is set before
    // the frame runs, and the frame runs before rendering.
    SetVars("s", {{"lamps", "The lamps are lit"}});
    // The text mesh follows its text at the frame's end.
    host.RunFrame();
    graphics->RenderFrame();
    screen = graphics->ReadScreen();
    // Canvas (360, 1180) is screen (90, 295): light yellow letters on the empty screen,
    // in rows around it, as many left of its middle as right of it.
    int left = 0, right = 0, elsewhere = 0;
    for (int y = 0; y < 320; ++y)
        for (int x = 0; x < 180; ++x) {
            // Only a pixel with red of at least 128 and green of at least 100 counts as part of a
            // letter.
            if (At(x, y)[0] < 128 || At(x, y)[1] < 100) continue;
            // The text may use the rows within 15 of its centre, 295, which is canvas y 1120 to
            // 1240; light pixels beyond them are counted as misplaced.
            if (y < 280 || y > 310)
                ++elsewhere;
            else
                (x < 90 ? left : right) += 1;
        }
    // These floors keep a blank screen from passing: with 0 and 0 the balance check below would
    // hold too.
    EXPECT_GT(left, 20);
    EXPECT_GT(right, 20);
    // The tolerance is half the average: 60 and 40 differ by 20 and pass with 25, while 80 and 40
    // differ by 40 and fail with 30.
    EXPECT_NEAR(left, right, (left + right) / 4);
    EXPECT_EQ(elsewhere, 0);
}

}  // namespace
}  // namespace Quillane::Player
