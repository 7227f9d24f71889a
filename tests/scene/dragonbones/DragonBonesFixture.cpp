/*
 * Sets up a small scene in which a DragonBones character can be loaded, built and looked at
 * without files on disk. The constructor adds the node kinds to a host object, fills an in-memory
 * provider and makes it the current one; Show then takes descriptions through loading to a built
 * object, whose nodes are looked up by id. Render has to run before Pixel, which reads the screen
 * copy that Render stores.
 */
#include "tests/scene/dragonbones/DragonBonesFixture.h"

#include <gtest/gtest.h>

#include "resources/providers/ResProviders.h"
#include "scene/dragonbones/DragonbonesAnchorNode.h"
#include "scene/dragonbones/DragonbonesSkinNode.h"
#include "scene/dragonbones/DragonbonesTagsNode.h"
#include "scene/dragonbones/DragonbonesVariantsNode.h"

namespace Quillane::Testing {

using namespace Player;
using namespace Player::Scene2DNodes;

namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

}  // namespace

DragonBonesFixture::DragonBonesFixture(bool gpu)
    : SceneFixture(gpu, 32, 32), files(std::make_shared<MemoryResProvider>()) {
    Host::GameObject& kinds = host.CreateObject("DragonBonesKinds");
    kinds.AddComponent<DragonbonesNode>();
    kinds.AddComponent<DragonbonesSkinNode>();
    kinds.AddComponent<DragonbonesAnchorNode>();
    kinds.AddComponent<DragonbonesVariantsNode>();
    kinds.AddComponent<Legacy::DragonbonesTagsNode>();
    const SkeletonFiles::Files hero = SkeletonFiles::Hero();
    files->files["chars/hero_ske.json"] = Bytes(hero.skeleton);
    files->files["chars/hero_tex.json"] = Bytes(hero.atlas);
    files->files["chars/hero_tex.png"] = hero.picture;
    const SkeletonFiles::Files cap = SkeletonFiles::HeroCap();
    files->files["chars/cap_ske.json"] = Bytes(cap.skeleton);
    files->files["chars/cap_tex.json"] = Bytes(cap.atlas);
    files->files["chars/cap_tex.png"] = cap.picture;
    // The fixture keeps its own share of the provider, so tests can still add, replace or remove
    // files after this.
    ResProviders::SetCurrent(files);
}

DragonBonesFixture::~DragonBonesFixture() {
    resources.ReleaseAll();
}

std::shared_ptr<DragonbonesNode::Description> DragonBonesFixture::Hero(std::string id,
                                                                       std::string animation) {
    auto d = std::make_shared<DragonbonesNode::Description>();
    d->id = std::move(id);
    d->path = "chars/hero_ske.json";
    d->layer = "bg";
    d->animation = std::move(animation);
    return d;
}

SceneObject* DragonBonesFixture::Show(std::vector<Description> descriptions) {
    const Description group = Group("group", 0, 0, 1, std::move(descriptions));
    Start(32, 32, {"bg"}, {group});
    const CommandList commands{Add("o", "group")};
    scene->PrepareObjects(commands, &resources);
    bool loaded = false;
    // The files have to be in before Begin and Build, so the callback is expected before Load
    // returns. EXPECT is used because ASSERT cannot leave a function that returns a value.
    resources.Load([&] { loaded = true; });
    EXPECT_TRUE(loaded);
    Begin(commands);
    return Build("o", "group");
}

DragonbonesNodeInstance* DragonBonesFixture::Node(const std::string& id) {
    return Find<DragonbonesNodeInstance>(id);
}

void DragonBonesFixture::Render() {
    graphics->RenderFrame();
    screen = graphics->ReadScreen();
}

Host::Color DragonBonesFixture::Pixel(int x, int y) const {
    // Rows are 32 wide: (3, 2) is element 2 * 32 + 3 = 67. Keep both coordinates within 0 to 31,
    // as at() checks just the combined index.
    return screen.at(static_cast<std::size_t>(y * 32 + x));
}

}  // namespace Quillane::Testing
