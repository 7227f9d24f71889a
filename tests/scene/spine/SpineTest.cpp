/*
 * Checks the spine support at three depths: the atlas and skeleton readers on plain text, the
 * nodes inside a built scene, and finished pixels on a rendering fixture. The scene tests share
 * one path: the fixture serves a small skeleton from memory, Show loads it and builds it as object
 * "o", and Node looks the instance up again by id. Files and descriptions have to be in their
 * final state before Show, since loading and building both happen there.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "resources/providers/ResProviders.h"
#include "scene/AnimationNode.h"
#include "scene/spine/SpineAtlasReader.h"
#include "scene/spine/SpineNode.h"
#include "scene/spine/SpineNodeInstance.h"
#include "scene/spine/SpineSkeletonReader.h"
#include "scene/spine/SpineSkeletonResource.h"
#include "tests/scene/SceneFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MemoryResProvider.h"
#include "tests/support/SkeletonFiles.h"

namespace Quillane::Testing {
namespace {

using namespace Player;
using namespace Player::Scene2DNodes;

// The memory provider stores byte vectors, so the skeleton and atlas texts are copied over char by
// char; the picture already comes as bytes.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

class SpineFixture : public SceneFixture {
protected:
    // Adds the two spine node kinds to the host and makes the memory files the current provider
    // before a test can call Show, whose loading reads through that provider.
    explicit SpineFixture(bool gpu = false)
        : SceneFixture(gpu, 32, 32), files(std::make_shared<MemoryResProvider>()) {
        Host::GameObject& kinds = host.CreateObject("SpineKinds");
        kinds.AddComponent<SpineNode>();
        kinds.AddComponent<SpineSkinNode>();
        const SkeletonFiles::Files girl = SkeletonFiles::Girl();
        files->files["chars/girl.json"] = Bytes(girl.skeleton);
        files->files["chars/girl.atlas"] = Bytes(girl.atlas);
        files->files["chars/girl.png"] = girl.picture;
        ResProviders::SetCurrent(files);
    }
    // Runs before the base fixture's members are destroyed, so the resources are let go while the
    // host and scene still exist.
    ~SpineFixture() override { resources.ReleaseAll(); }

    // Two descriptions with different ids still name the same skeleton and atlas, which is how a
    // test gets two characters out of one set of files.
    static std::shared_ptr<SpineNode::Description> Girl(std::string id = "girl", std::string skin = {},
                                                        std::string animation = {}) {
        auto d = std::make_shared<SpineNode::Description>();
        d->id = std::move(id);
        d->path = "chars/girl.json";
        d->atlasPath = "chars/girl.atlas";
        d->layer = "bg";
        d->skin = std::move(skin);
        d->animation = std::move(animation);
        return d;
    }
    // Keeps the order a scene needs: prepare the resources for the commands, load them, begin,
    // then build. Load gets an empty callback, so Begin follows without waiting for a completion.
    void Show(std::vector<Description> descriptions) {
        const Description group = Group("group", 0, 0, 1, std::move(descriptions));
        Start(32, 32, {"bg"}, {group});
        const CommandList commands{Add("o", "group")};
        scene->PrepareObjects(commands, &resources);
        resources.Load([] {});
        Begin(commands);
        Build("o", "group");
    }
    // Gives null when the object was not built, has no node of this id, or has one of another
    // type; MissingFilesMakeNoNode counts on that.
    SpineNodeInstance* Node(const std::string& id = "girl") {
        SceneObject* object = scene->FindObject("o");
        return object ? dynamic_cast<SpineNodeInstance*>(object->Root().FindNode(id)) : nullptr;
    }
    // Reads what the torso slot shows right now, so a skin change is visible as a region name. The
    // node must not be null; a slot that shows nothing gives an empty string.
    std::string DressRegion(SpineNodeInstance* node) {
        Skeletal::Skeleton& skeleton = node->Armature()->GetSkeleton();
        const auto* shown = skeleton.Slots()[skeleton.Data().FindSlot("torso")].Current();
        return shown && shown->data ? shown->data->region : std::string();
    }

    // Shared with ResProviders, so a test that edits this map before Show changes what gets
    // loaded.
    std::shared_ptr<MemoryResProvider> files;
};

// Page names come back joined to the atlas's folder: "a/b.atlas" with "page.png" gives
// "a/page.png", while "b.atlas" has no folder and leaves "page.png" as it is. The rows also pin
// that blank lines, leading or trailing, add no page and that region names such as "r" are not
// taken for pages.
TEST(SpinePages, PageListRows) {
    struct Row {
        const char* what;
        std::string text;
        std::string atlasPath;
        std::vector<std::string> want;
    } rows[] = {
        {"blank first line", "\npage.png\nsize: 4,4\nr\n  xy: 0, 0\n", "a/b.atlas", {"a/page.png"}},
        {"windows line ends",
         "\r\npage.png\r\nsize: 4,4\r\n\r\ntwo.png\r\n",
         "a/b.atlas",
         {"a/page.png", "a/two.png"}},
        {"page on the first line", "page.png\nsize: 4,4\n\nnext.png\n", "b.atlas", {"page.png", "next.png"}},
        {"trailing blank lines", "page.png\nr\n  xy: 0,0\n\n\n\n", "x/y/b.atlas", {"x/y/page.png"}},
    };
    for (const Row& row : rows)
        EXPECT_EQ(SpineSkeletonResource::PagePaths(row.text, row.atlasPath), row.want) << row.what;
}

TEST(SpineAtlas, BothRegionSyntaxesReadAlike) {
    const auto older = Spine::SpineAtlasReader::Read(SkeletonFiles::Girl().atlas);
    const auto newer = Spine::SpineAtlasReader::Read(SkeletonFiles::GirlAtlasBounds());
    // Fatal checks here and on the two sizes, because the loop below dereferences both atlases and
    // indexes three regions in each.
    ASSERT_TRUE(older && newer);
    ASSERT_EQ(older->regions.size(), 3u);
    ASSERT_EQ(newer->regions.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const auto &a = older->regions[i], &b = newer->regions[i];
        EXPECT_EQ(a.name, b.name);
        EXPECT_EQ(a.x, b.x);
        EXPECT_EQ(a.y, b.y);
        EXPECT_EQ(a.width, b.width);
        EXPECT_EQ(a.height, b.height);
        EXPECT_EQ(a.originalWidth, b.originalWidth);
    }
    EXPECT_EQ(newer->pages[0].width, 16);
    const auto rotated = Spine::SpineAtlasReader::Read("p.png\nr\n  rotate: 90\n  bounds: 0, 0, 2, 6\n");
    ASSERT_TRUE(rotated);
    // Sizes are upright: a rotated 2 × 6 picture lies 6 wide and 2 tall in the page.
    EXPECT_EQ(rotated->regions[0].width, 6);
    EXPECT_EQ(rotated->regions[0].height, 2);
    // A coordinate that is not a number refuses the whole atlas instead of reading as 0.
    EXPECT_FALSE(Spine::SpineAtlasReader::Read("p.png\nr\n  xy: one, 2\n"));
}

// Found by fuzzing: page sizes no int can hold were cast to int. They stay unknown, so the
// page's picture gives its size.
TEST(SpineAtlas, PageSizesNoPictureCanHaveStayUnknown) {
    for (const char* size :
         {"16,333333333333333333333333", "nan, 4", "4, inf", "-8, 4", "0, 0", "70000, 4"}) {
        SCOPED_TRACE(size);
        const auto atlas = Spine::SpineAtlasReader::Read(std::string("p.png\nsize: ") + size +
                                                         "\nr\n  bounds: 0, 0, 2, 2\n");
        ASSERT_TRUE(atlas);
        ASSERT_EQ(atlas->pages.size(), 1u);
        // One side at 0 is enough to count as unknown, so "16,333…" passes whether the reader
        // drops the height alone or both sides.
        EXPECT_TRUE(atlas->pages[0].width == 0 || atlas->pages[0].height == 0);
    }
    // The counter-case: an ordinary size must still come through, or a reader that dropped every
    // size would pass the loop above.
    const auto atlas = Spine::SpineAtlasReader::Read("p.png\nsize: 16, 8\nr\n  bounds: 0, 0, 2, 2\n");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->pages[0].width, 16);
    EXPECT_EQ(atlas->pages[0].height, 8);
}

TEST(SpineSkeleton, SkinsAsArrayOrObjectAndRefusals) {
    // The skins may be written as an array or as an object keyed by name; both texts must give the
    // same skins and animation.
    for (const std::string& text : {SkeletonFiles::Girl().skeleton, SkeletonFiles::GirlSkinsAsObject()}) {
        const auto data = Spine::SpineSkeletonReader::Read(text, "girl");
        ASSERT_TRUE(data);
        ASSERT_TRUE(data->FindSkin("red"));
        ASSERT_TRUE(data->DefaultSkin());
        EXPECT_EQ(data->DefaultSkin()->name, "default");
        EXPECT_FLOAT_EQ(data->FindAnimation("jump")->duration, 0.5f);
    }
    struct Row {
        const char* what;
        void (*spoil)(nlohmann::json&);
    } rows[] = {
        {"not an object", [](nlohmann::json& j) { j = nlohmann::json::array(); }},
        {"missing parent", [](nlohmann::json& j) { j["bones"][2]["parent"] = "neck"; }},
        {"slot on a missing bone", [](nlohmann::json& j) { j["slots"][0]["bone"] = "tail"; }},
        {"mesh index past its vertices",
         [](nlohmann::json& j) {
             // Six uv numbers make three vertices, so the valid indices are 0 to 2 and the 5
             // points past them.
             j["skins"][0]["attachments"]["torso"]["dress"] = {{"type", "mesh"},
                                                               {"uvs", {0, 0, 1, 0, 0, 1}},
                                                               {"vertices", {0, 0, 1, 0, 0, 1}},
                                                               {"triangles", {0, 1, 5}}};
         }},
        {"weighted mesh on a missing bone",
         [](nlohmann::json& j) {
             // Five vertex numbers against two uv numbers mark a weighted mesh: one influence, on
             // bone 9, at offset 0, 0 with weight 1. The skeleton has no bone 9.
             j["skins"][0]["attachments"]["torso"]["dress"] = {{"type", "mesh"},
                                                               {"uvs", {0, 0}},
                                                               {"vertices", {1, 9, 0, 0, 1}},
                                                               {"triangles", nlohmann::json::array()}};
         }},
    };
    for (const Row& row : rows) {
        // Parsed afresh for each row, so the damage of one row cannot cause the refusal expected
        // of the next.
        nlohmann::json j = nlohmann::json::parse(SkeletonFiles::Girl().skeleton);
        row.spoil(j);
        EXPECT_THROW(Spine::SpineSkeletonReader::Read(j.dump(), "girl"), std::runtime_error) << row.what;
    }
}

class SpineNodeTest : public SpineFixture {};

// Covers when a track entry is kept and when it is replaced. The steps build on each other: the
// track count checked near the end includes the tracks filled earlier.
TEST_F(SpineNodeTest, ScrubAndPlayRows) {
    Show({Girl()});
    SpineNodeInstance* node = Node();
    ASSERT_TRUE(node);
    auto& state = node->Armature()->AnimationState();

    node->Animate("jump", 0.25f);
    const auto first = node->TrackEntry();
    // A position from 0 to 1 is a share of the duration: 0.75 of jump's 0.5 s is 0.375 s.
    // Scrubbing the same animation moves the existing entry, and time scale 0 keeps frames from
    // advancing it.
    node->Animate("jump", 0.75f);
    EXPECT_EQ(node->TrackEntry(), first);
    EXPECT_FLOAT_EQ(first->trackTime, 0.375f);
    EXPECT_EQ(first->timeScale, 0);

    // A position of -1 plays in a loop. Going from there to a fixed position needs a new entry,
    // even though the animation is the same.
    node->Animate("idle", -1);
    const auto looping = node->TrackEntry();
    EXPECT_TRUE(looping->loop);
    node->Animate("idle", 0.5f);
    EXPECT_NE(node->TrackEntry(), looping);
    EXPECT_FALSE(node->TrackEntry()->loop);
    EXPECT_EQ(node->TrackEntry()->timeScale, 0);
    EXPECT_FLOAT_EQ(node->TrackEntry()->trackTime, 0.5f);

    node->PlayAnimation("idle", 1, 1, 1, 0, true);
    const auto onOne = state.Tracks().at(1);
    // A marker: if the next call restarted the loop, this time would be lost. The same looping
    // animation keeps its entry and takes just the new time scale and mix duration.
    onOne->trackTime = 0.3f;
    node->PlayAnimation("idle", 1, 0.5f, 2, 0.25f, true);
    EXPECT_EQ(state.Tracks().at(1), onOne);
    EXPECT_FLOAT_EQ(onOne->trackTime, 0.3f);
    EXPECT_EQ(onOne->timeScale, 2);
    EXPECT_EQ(onOne->mixDuration, 0.25f);
    node->PlayAnimation("jump", 2, 1, 1, 0, false);
    const auto once = state.Tracks().at(2);
    // Without looping, the same call starts over with a new entry, so a one-shot can be replayed.
    node->PlayAnimation("jump", 2, 1, 1, 0, false);
    EXPECT_NE(state.Tracks().at(2), once);
    // The skeleton has no such animation, so track 3 is not made and the list stays at tracks 0, 1
    // and 2.
    node->PlayAnimation("dance", 3, 1, 1, 0, true);
    EXPECT_EQ(state.Tracks().size(), 3u);

    // Empties the whole list, tracks 1 and 2 included, not just the entry that TrackEntry reports.
    node->Animate("", -1);
    EXPECT_FALSE(node->TrackEntry());
    EXPECT_TRUE(state.Tracks().empty());
}

// Nothing here updates the node by hand: running host frames alone has to move the animation named
// in the description.
TEST_F(SpineNodeTest, AdvancesItselfEveryFrame) {
    Show({Girl("girl", {}, "idle")});
    const auto entry = Node()->TrackEntry();
    ASSERT_TRUE(entry);
    for (int i = 0; i < 3; ++i) host.RunFrame();
    EXPECT_GT(entry->trackTime, 0);
}

TEST_F(SpineNodeTest, SkinsByNameAndTheMissingOneLogged) {
    Show({Girl("girl", "red")});
    SpineNodeInstance* node = Node();
    EXPECT_EQ(DressRegion(node), "dress_red");
    // Made after Show, so the single error counted below can come from SetSkin alone. The unknown
    // skin leaves the red one on.
    LogCapture log;
    node->SetSkin("gold");
    EXPECT_EQ(DressRegion(node), "dress_red");
    const auto errors = log.Texts(Host::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    // rfind from position 0 matches at the start or not at all, so this checks the prefix and
    // leaves the rest of the message free.
    EXPECT_EQ(errors[0].rfind("Unable to set spine skin gold ", 0), 0u);
    node->SetSkin("default");
    EXPECT_EQ(DressRegion(node), "dress");
}

// The skin and animation nodes name their target by id and take effect while the group is built;
// the test calls neither of them itself.
TEST_F(SpineNodeTest, SkinNodeAndAnimationNodeReachTheirTarget) {
    auto skin = std::make_shared<SpineSkinNode::Description>();
    skin->id = "dress-up";
    skin->spineID = "girl";
    skin->skin = "red";
    auto animation = std::make_shared<AnimationNode::Description>();
    animation->id = "hop";
    animation->targetID = "girl";
    animation->animation = "jump";
    animation->track = 1;
    Show({Girl(), skin, animation});
    EXPECT_EQ(DressRegion(Node()), "dress_red");
    const auto& tracks = Node()->Armature()->AnimationState().Tracks();
    // Tracks are indexed by number, so playing on track 1 makes the list two long although Girl()
    // names no animation for track 0. The check is fatal because the next line indexes the list.
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[1]->animation->name, "jump");
}

TEST_F(SpineNodeTest, TapsHitItsBoundsWhileShown) {
    Show({Girl()});
    SpineNodeInstance* node = Node();
    const Host::Transform& place = node->Armature()->Object().GetTransform();
    // Turns a point in the skeleton's own space into the space HitTest expects, so the numbers
    // below stay readable as positions on the figure.
    const auto at = [&](float x, float y) {
        const Host::Vector3 p = place.TransformPoint({x, y, 0});
        return Host::Vector2{p.x, p.y};
    };
    EXPECT_TRUE(node->HitTest(at(16, 12)));
    EXPECT_TRUE(node->HitTest(at(13, 26)));
    EXPECT_FALSE(node->HitTest(at(4, 12)));
    node->Show(false);
    // The same point hit a moment ago, so hiding the node is what makes the difference.
    EXPECT_FALSE(node->HitTest(at(16, 12)));
}

TEST_F(SpineNodeTest, MissingFilesMakeNoNode) {
    // Has to come before Show, which does the loading. The skeleton and picture stay in place, so
    // one missing file is enough to leave the node out.
    files->files.erase("chars/girl.atlas");
    Show({Girl()});
    EXPECT_FALSE(Node());
}

// Same fixture with the gpu flag on, so frames can be rendered and read back.
class SpinePixelTest : public SpineFixture {
protected:
    SpinePixelTest() : SpineFixture(true) {}
};

// Both characters come from the same files and overlap, so a colour written to shared data would
// tint the copy too. At z -1 the copy covers the girl, and its red must survive her tint, which
// takes red to 0 and keeps green.
TEST_F(SpinePixelTest, TintingOneCharacterLeavesItsCopy) {
    Show({Girl(), Girl("copy")});
    Node("copy")->SetZ(-1);
    Node("girl")->SetColor("bg", {0, 1, 1, 1}, 1);
    graphics->RenderFrame();
    auto screen = graphics->ReadScreen();
    // The screen is 32 pixels wide, stored row by row, so 12 * 32 + 16 is row 12, column 16.
    EXPECT_GT(screen[12 * 32 + 16].r, 0.9f);
    EXPECT_GT(screen[22 * 32 + 16].g, 0.9f);
    // With the copy out of the way the same pixel shows the tinted girl: its red is gone, while
    // the green at row 22 is unchanged.
    Node("copy")->Show(false);
    graphics->RenderFrame();
    screen = graphics->ReadScreen();
    EXPECT_LT(screen[12 * 32 + 16].r, 0.05f);
    EXPECT_GT(screen[22 * 32 + 16].g, 0.9f);
}

}  // namespace
}  // namespace Quillane::Testing
