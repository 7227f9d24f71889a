/*
 * Serializes scene data into an in-memory file table, loads it back through Scene2DDataLoader and
 * checks what arrives. The fixture installs that table as the current resource provider, so a test
 * only has to put bytes under a name before calling Load. The cases cover a full tree of mixed
 * description kinds, a file under an older record name, and files that are absent, cut short or of
 * the wrong type.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "resources/binary/BinarySerializer.h"
#include "resources/providers/ResProviders.h"
#include "scene/AnchorNode.h"
#include "scene/AnimationNode.h"
#include "scene/Scene2DDataLoader.h"
#include "scene/TransformNode.h"
#include "scene/VariantsNode.h"
#include "tests/resources/binary/BinaryTestSupport.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/LogCapture.h"

namespace Quillane::Player {
namespace {

using namespace Scene2DNodes;

// Answers from the map before the call returns, and passes nullopt for a name it does not hold.
class MemoryFiles final : public ResProvider {
public:
    void LoadDataImplementation(const std::string& name, BytesCallback onLoaded) override {
        const auto found = files.find(name);
        onLoaded(found == files.end() ? std::nullopt : std::optional<Bytes>(found->second));
    }
    std::map<std::string, Bytes> files;
};

class Scene2DDataTest : public Testing::EngineFixture {
protected:
    // The provider is set globally, while the fixture keeps its own pointer to the same object, so
    // files added later by a test are seen by the loader.
    Scene2DDataTest() : files(std::make_shared<MemoryFiles>()) { ResProviders::SetCurrent(files); }

    // The two levels of the result mean different things: an empty optional says the callback
    // never ran, while a null pointer inside says it ran with no data. The callback writes to a
    // local by reference, so it has to run before this returns, which it can because MemoryFiles
    // answers at once.
    std::optional<std::shared_ptr<Drama::Scene2DData>> Load(const std::string& path) {
        std::optional<std::shared_ptr<Drama::Scene2DData>> result;
        Scene2DDataLoader::LoadScene2DData(path,
                                           [&](std::shared_ptr<Drama::Scene2DData> data) { result = data; });
        return result;
    }

    // One hero node holds an anchor, a variants node and an animation. Some fields, such as the
    // anchor's scale and the animation's weight, are left unset on purpose for the test of their
    // defaults.
    static std::shared_ptr<Drama::Scene2DData> Sample() {
        auto data = std::make_shared<Drama::Scene2DData>();
        data->width = 1280;
        data->height = 720;
        for (const auto& [name, influence] :
             std::vector<std::pair<std::string, float>>{{"bg", 0.5f}, {"fg", 1}}) {
            auto layer = std::make_shared<LayerDescription>();
            layer->name = name;
            layer->influence = influence;
            data->layers.push_back(layer);
        }
        auto anchor = std::make_shared<AnchorNode::Description>();
        anchor->id = "head";
        anchor->layer = "fg";
        anchor->x = 3;
        auto red = std::make_shared<TransformNode::Description>();
        red->id = "red";
        auto variants = std::make_shared<VariantsNode::Description>();
        variants->id = "outfit";
        variants->name = "look";
        // This description sits in a keyed table instead of a children list, so the round trip
        // also covers nodes nested that way.
        variants->values.Set("red", red);
        auto animation = std::make_shared<AnimationNode::Description>();
        animation->id = "wave";
        animation->targetID = "body";
        animation->animation = "hello";
        animation->track = 1;
        animation->loop = false;
        auto hero = std::make_shared<TransformNode::Description>();
        hero->id = "hero";
        hero->x = 10;
        hero->scale = 2;
        // The packed-file test reads these by index, so their order matters: anchor 0, variants 1,
        // animation 2.
        hero->children = {anchor, variants, animation};
        data->descriptions.push_back(hero);
        return data;
    }

    std::shared_ptr<MemoryFiles> files;
};

TEST_F(Scene2DDataTest, APackedFileLoadsWithEveryKind) {
    files->files["scene.bin"] = BinarySerializer::Serialize(*Sample()).value();
    const auto loaded = Load("scene.bin");
    ASSERT_TRUE(loaded);
    const std::shared_ptr<Drama::Scene2DData> data = *loaded;
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->width, 1280);
    EXPECT_EQ(data->height, 720);
    ASSERT_EQ(data->layers.size(), 2u);
    EXPECT_EQ(data->layers[0]->name, "bg");
    // Exact comparison works because 0.5 has an exact float form and is stored unchanged.
    EXPECT_EQ(data->layers[0]->influence, 0.5f);
    ASSERT_EQ(data->descriptions.size(), 1u);
    // The list holds base pointers, so this cast succeeds only if loading rebuilt the node as its
    // own kind. The same goes for the casts below.
    auto hero = std::dynamic_pointer_cast<TransformNode::Description>(data->descriptions[0]);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->id, "hero");
    EXPECT_EQ(hero->x, 10);
    EXPECT_EQ(hero->scale, 2);
    ASSERT_EQ(hero->children.size(), 3u);
    auto anchor = std::dynamic_pointer_cast<AnchorNode::Description>(hero->children[0]);
    ASSERT_NE(anchor, nullptr);
    EXPECT_EQ(anchor->layer, "fg");
    EXPECT_EQ(anchor->x, 3);
    // Sample never sets this, so 1 is the default and must survive the round trip, like the weight
    // of 1 at the end.
    EXPECT_EQ(anchor->scale, 1);
    auto variants = std::dynamic_pointer_cast<VariantsNode::Description>(hero->children[1]);
    ASSERT_NE(variants, nullptr);
    EXPECT_EQ(variants->name, "look");
    ASSERT_NE(variants->values.Find("red"), nullptr);
    EXPECT_EQ((*variants->values.Find("red"))->id, "red");
    auto animation = std::dynamic_pointer_cast<AnimationNode::Description>(hero->children[2]);
    ASSERT_NE(animation, nullptr);
    EXPECT_EQ(animation->targetID, "body");
    EXPECT_EQ(animation->track, 1);
    EXPECT_FALSE(animation->loop);
    EXPECT_EQ(animation->weight, 1);
}

TEST_F(Scene2DDataTest, TheOldRecordNameStillLoads) {
    using TestSupport::Object;
    // The tree is written by hand because serializing a Scene2DData object would not let the test
    // choose the record name. Its layer is named by hand in the same way.
    const BinaryValue tree =
        Object("Quillane.Player.DramaApp.Scene2DData",
               {{"width", 640},
                {"height", 480},
                {"layers", BinaryValue::List{Object("Quillane.Player.LayerDescription",
                                                    {{"name", "bg"}, {"influence", 1.0f}})}}});
    files->files["old.bin"] = BinarySerializer::Serialize(tree).value();
    const auto loaded = Load("old.bin");
    // Checks both levels: the callback ran, and it brought data.
    ASSERT_TRUE(loaded && *loaded);
    EXPECT_EQ((*loaded)->width, 640);
    ASSERT_EQ((*loaded)->layers.size(), 1u);
    EXPECT_EQ((*loaded)->layers[0]->name, "bg");
}

TEST_F(Scene2DDataTest, MissingAndMalformedFilesGiveNone) {
    std::vector<std::uint8_t> bytes = BinarySerializer::Serialize(*Sample()).value();
    // Half of a valid file starts out readable and then runs out of bytes part way.
    bytes.resize(bytes.size() / 2);
    files->files["cut.bin"] = bytes;
    // These bytes are well formed, but the record at the root is a layer instead of scene data, so
    // reading succeeds and the type does not fit.
    files->files["chapter.bin"] = BinarySerializer::Serialize(LayerDescription()).value();
    // Set up before the first load so that it catches the errors of all three.
    Testing::LogCapture capture;
    for (const char* path : {"absent.bin", "cut.bin", "chapter.bin"}) {
        const auto loaded = Load(path);
        ASSERT_TRUE(loaded) << path << ": the caller always hears back";
        EXPECT_EQ(*loaded, nullptr) << path;
    }
    // Three loads fail but only one error is logged: the absent file and the wrong type give null
    // without one.
    EXPECT_EQ(capture.Texts(Host::LogLevel::Error).size(), 1u) << "the cut file is reported";
}

}  // namespace
}  // namespace Quillane::Player
