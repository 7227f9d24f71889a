/*
 * Checks how a skeleton's file names turn into loaded data, and what comes out when parts are
 * missing, malformed or slow to arrive. Path rules are tested as plain functions; the rest goes
 * through DragonBonesResource::Load, with the fixture's memory provider counting loads and, when
 * asked, holding them back. A result pairs each atlas document with its texture, and the last test
 * turns such pairs into materials and a factory registration that it takes down itself.
 */
#include <gtest/gtest.h>

#include "resources/providers/ResProviders.h"
#include "scene/dragonbones/DragonBonesFactory.h"
#include "scene/dragonbones/DragonBonesResource.h"
#include "tests/scene/dragonbones/DragonBonesFixture.h"

namespace Quillane::Testing {
namespace {

using namespace Player;
using namespace Player::Scene2DNodes;

class DragonBonesLoad : public DragonBonesFixture {
protected:
    // The callback writes to locals by reference, so it has to run before this returns;
    // CompleteAll finishes what the provider still holds. One call is expected on failure too,
    // with a null result.
    std::shared_ptr<DragonBonesData> LoadNow(const std::vector<std::string>& names) {
        int calls = 0;
        std::shared_ptr<DragonBonesData> result;
        DragonBonesResource::Load(names, [&](std::shared_ptr<DragonBonesData> data) {
            ++calls;
            result = std::move(data);
        });
        files->CompleteAll();
        EXPECT_EQ(calls, 1);
        return result;
    }
};

// The first name is the skeleton, the rest are atlases. An empty second name counts as no atlas
// list, even with a third after it, and the atlas name is then derived by swapping the ending
// _ske.json for _tex.json. A folder called a_ske.json keeps its name. Without that ending the
// answer is nullopt, not an empty list.
TEST(DragonBonesPaths, AtlasAndPicturePaths) {
    struct Row {
        std::vector<std::string> names;
        std::optional<std::vector<std::string>> atlases;
        bool absolute;
    } rows[] = {
        {{"d/hero_ske.json"}, std::vector<std::string>{"d/hero_tex.json"}, false},
        {{"d/hero_ske.json", ""}, std::vector<std::string>{"d/hero_tex.json"}, false},
        {{"d/hero_ske.json", "", "d/x_tex.json"}, std::vector<std::string>{"d/hero_tex.json"}, false},
        {{"d/hero.json"}, std::nullopt, false},
        {{"a_ske.json/b_ske.json"}, std::vector<std::string>{"a_ske.json/b_tex.json"}, false},
        {{"s", "a.json", "b.json"}, std::vector<std::string>{"a.json", "b.json"}, true},
    };
    for (const Row& row : rows) {
        bool absolute = false;
        EXPECT_EQ(DragonBonesResource::AtlasPaths(row.names, absolute), row.atlases) << row.names[0];
        EXPECT_EQ(absolute, row.absolute) << row.names[0];
    }
    // The picture is looked for beside the atlas, with whatever follows the last dot of its name
    // replaced: hero.tex.webp becomes hero.tex.png. A path through a Resources folder is cut to
    // what follows it.
    struct Picture {
        const char* atlas;
        const char* image;
        const char* want;
    } pictures[] = {
        {"d/hero_tex.json", "hero_tex.jpg", "d/hero_tex.png"},
        {"X/Resources/c/hero_tex.json", "hero_tex.png", "c/hero_tex.png"},
        {"hero_tex.json", "hero.tex.webp", "hero.tex.png"},
        // A dot in a folder name is no extension.
        {"a/v1.2/hero_tex.json", "hero", "a/v1.2/hero.png"},
        {"a/b_tex.json", "sub/pic", "a/sub/pic.png"},
    };
    for (const Picture& p : pictures)
        EXPECT_EQ(DragonBonesResource::PicturePath(p.atlas, p.image), p.want) << p.atlas;
}

TEST_F(DragonBonesLoad, DerivedAtlasWithItsPicture) {
    const auto data = LoadNow({"chars/hero_ske.json"});
    ASSERT_TRUE(data);
    ASSERT_EQ(data->atlases.size(), 1u);
    EXPECT_EQ(data->atlases[0].first->at("imagePath"), "hero_tex.png");
    ASSERT_TRUE(data->atlases[0].second);
    EXPECT_EQ(data->atlases[0].second->Width(), 32);
    EXPECT_EQ(files->loads["chars/hero_tex.png"], 1);
}

TEST_F(DragonBonesLoad, FailuresGiveNoneOrLeaveAtlasesOut) {
    EXPECT_FALSE(LoadNow({""}));
    EXPECT_FALSE(LoadNow({"chars/hero.json"}));
    files->files["chars/bad_ske.json"] = {'[', '1', ']'};
    EXPECT_FALSE(LoadNow({"chars/bad_ske.json"}));
    files->files["chars/lone_ske.json"] = files->files["chars/hero_ske.json"];
    const auto alone = LoadNow({"chars/lone_ske.json"});
    ASSERT_TRUE(alone);
    EXPECT_TRUE(alone->atlases.empty());
    files->files["chars/noimage_tex.json"] = {'{', '}'};
    const auto partial = LoadNow({"chars/hero_ske.json", "chars/noimage_tex.json", "chars/hero_tex.json"});
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->atlases.size(), 1u);
}

// The atlas is kept, with a texture 2 wide in place of the 32 wide one.
TEST_F(DragonBonesLoad, MissingPictureGetsAPlaceholder) {
    files->files.erase("chars/hero_tex.png");
    const auto data = LoadNow({"chars/hero_ske.json"});
    ASSERT_TRUE(data && data->atlases.size() == 1 && data->atlases[0].second);
    EXPECT_EQ(data->atlases[0].second->Width(), 2);
}

TEST_F(DragonBonesLoad, AtlasesKeepPathOrderAndDeliverOnce) {
    files->files["chars/cap_only_tex.json"] = files->files["chars/cap_tex.json"];
    files->onDemand = true;
    int calls = 0;
    std::shared_ptr<DragonBonesData> result;
    DragonBonesResource::Load({"chars/hero_ske.json", "chars/hero_tex.json", "chars/cap_only_tex.json"},
                              [&](std::shared_ptr<DragonBonesData> data) {
                                  ++calls;
                                  result = std::move(data);
                              });
    // With onDemand set, loads wait for CompleteAll, and one may be requested after another has
    // finished, so a single pass need not do. The extra passes must not call back again.
    for (int i = 0; i < 4; ++i) files->CompleteAll();
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(result && result->atlases.size() == 2);
    EXPECT_EQ(result->atlases[0].first->at("imagePath"), "hero_tex.png");
    EXPECT_EQ(result->atlases[1].first->at("imagePath"), "cap_tex.png");
}

TEST_F(DragonBonesLoad, CachesSpareTextUntilTheProviderChanges) {
    LoadNow({"chars/hero_ske.json"});
    LoadNow({"chars/hero_ske.json"});
    EXPECT_EQ(files->loads["chars/hero_ske.json"], 1);
    EXPECT_EQ(files->loads["chars/hero_tex.json"], 1);
    // The copy serves the same paths with its counts cleared, so loads counted there show that
    // text cached from the old provider is not used.
    auto other = std::make_shared<MemoryResProvider>(*files);
    other->loads.clear();
    ResProviders::SetCurrent(other);
    DragonBonesResource::Load({"chars/hero_ske.json"}, [](std::shared_ptr<DragonBonesData>) {});
    EXPECT_EQ(other->loads["chars/hero_ske.json"], 1);
    EXPECT_EQ(other->loads["chars/hero_tex.json"], 1);
}

TEST_F(DragonBonesLoad, MaterialsPerAtlasTakeThePictureSizeWhenTheAtlasHasNone) {
    const auto data = LoadNow({"chars/cap_ske.json"});
    ASSERT_TRUE(data);
    auto shader = graphics->Shaders().Find("Skeleton");
    auto materials = DragonBonesResource::CreateAtlasMaterials("t", shader, data->atlases);
    ASSERT_EQ(materials.size(), 1u);
    EXPECT_EQ(materials[0]->GetTexture("_MainTex"), data->atlases[0].second);
    auto& factory = DragonBones::DragonBonesFactory::Current();
    const DragonBones::TextureAtlasData* atlas = factory.FindAtlas("t");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Width(), 8);
    EXPECT_EQ(atlas->Height(), 4);
    EXPECT_FALSE(atlas->ownsTexture);
    EXPECT_EQ(atlas->texture, materials[0]);
    // Other tests expect an empty factory, so the registration is removed here. With ownsTexture
    // false the material stays the caller's to destroy afterwards; atlas is not to be used past
    // this line.
    factory.RemoveTextureAtlasData("t");
    EXPECT_EQ(factory.AtlasCount(), 0u);
    DragonBonesResource::DestroyMaterials(&materials);
    EXPECT_TRUE(materials.empty());
}

}  // namespace
}  // namespace Quillane::Testing
