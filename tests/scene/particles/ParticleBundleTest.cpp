/*
 * Loads a particle bundle, its atlas and its picture from files held in memory, then checks the
 * nodes and the command that run effects from them. The constructor puts the files behind the
 * current provider, so tests change what a load sees by editing that map. BuildObjects() registers
 * descriptions, collects and loads their resources and only then builds objects, and FindNode()
 * gets back the node made for an object, or null.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "resources/providers/ResProviders.h"
#include "runtime/commands/Scene2DCommands.h"
#include "scene/particles/ParticleBundleResource.h"
#include "scene/particles/ParticlesNode.h"
#include "scene/particles/ParticlesNodeInstance.h"
#include "tests/scene/SceneFixture.h"
#include "tests/scene/particles/ParticleFixtureFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/MemoryResProvider.h"

namespace Quillane::Player::Particles {
namespace {

using Scene2DNodes::ParticlesNode;
using Scene2DNodes::ParticlesNodeInstance;
using Testing::ParticleFixtureFiles;

ResProvider::Bytes Text(const std::string& text) {
    return {text.begin(), text.end()};
}

// Bundles read through a memory provider, on the null device.
class ParticleBundleTest : public Testing::SceneFixture {
protected:
    ParticleBundleTest() {
        host.CreateObject("ParticlesKind").AddComponent<ParticlesNode>();
        files->files["fx/bundle.json"] = Text(ParticleFixtureFiles::Bundle());
        files->files["fx/atlas.json"] = Text(ParticleFixtureFiles::Atlas("fx.png"));
        files->files["fx/fx.png"] = ParticleFixtureFiles::WhitePng();
        ResProviders::SetCurrent(files);
    }

    // The callback writes to locals by reference, so this works only because Load() calls back
    // before it returns. Counting the calls catches both a load that never reports and one that
    // reports twice; a failure is reported as a null bundle, not by silence.
    std::shared_ptr<ParticleBundle> LoadNow(const std::vector<std::string>& names) {
        std::shared_ptr<ParticleBundle> result;
        int calls = 0;
        ParticleBundleResource::Load(names, [&](std::shared_ptr<ParticleBundle> bundle) {
            ++calls;
            result = std::move(bundle);
        });
        EXPECT_EQ(calls, 1);
        return result;
    }

    static std::shared_ptr<ParticlesNode::Description> Node(std::string id, std::string emitter,
                                                            std::string atlasPath = "fx/atlas.json") {
        auto node = std::make_shared<ParticlesNode::Description>();
        node->id = std::move(id);
        node->path = "fx/bundle.json";
        node->atlasPath = std::move(atlasPath);
        node->emitter = std::move(emitter);
        node->layer = "front";
        node->x = 10;
        node->y = 20;
        node->scale = 2;
        return node;
    }
    // Registers and loads what the descriptions need, then builds each as an object.
    void BuildObjects(std::vector<Description> descriptions) {
        Start(200, 100, {"front", "back"}, descriptions);
        Player::CommandList adds;
        for (const auto& description : descriptions)
            adds.push_back(Add("o_" + description->id, description->id));
        scene->CollectResources(adds, resources);
        bool loaded = false;
        resources.Load([&] { loaded = true; });
        // A failed ASSERT leaves only this helper, not the test that called it, which goes on with
        // no objects built.
        ASSERT_TRUE(loaded);
        Begin(adds);
        for (const auto& description : descriptions) Build("o_" + description->id, description->id);
    }
    // Looks at direct children only and takes the first match. Null means either no such object or
    // an object without a particles node, and callers that expect null do not tell the two apart.
    ParticlesNodeInstance* FindNode(const std::string& objectId) {
        SceneObject* object = scene->FindObject(objectId);
        if (!object) return nullptr;
        for (const auto& child : object->Root().Children())
            if (auto* node = dynamic_cast<ParticlesNodeInstance*>(child.get())) return node;
        return nullptr;
    }

    std::shared_ptr<Testing::MemoryResProvider> files = std::make_shared<Testing::MemoryResProvider>();
};

TEST_F(ParticleBundleTest, EveryMissingPieceOfTheChainGivesNoBundle) {
    struct Row {
        const char* what;
        std::vector<std::string> names;
        std::function<void(Testing::MemoryResProvider&)> change;
    };
    // The returned functions copy name and text ([=]), since both parameters are gone by the time
    // a row's change runs.
    const auto set = [](const char* name, std::string text) {
        return [=](Testing::MemoryResProvider& p) { p.files[name] = Text(text); };
    };
    const auto drop = [](const char* name) {
        return [=](Testing::MemoryResProvider& p) { p.files.erase(name); };
    };
    const std::vector<std::string> both{"fx/bundle.json", "fx/atlas.json"};
    const std::vector<Row> rows{
        {"one name", {"fx/bundle.json"}, {}},
        {"an empty atlas name", {"fx/bundle.json", ""}, {}},
        {"an empty bundle name", {"", "fx/atlas.json"}, {}},
        {"no bundle file", both, drop("fx/bundle.json")},
        {"a bundle that is not JSON", both, set("fx/bundle.json", "{\"emitters\": [")},
        {"no atlas file", both, drop("fx/atlas.json")},
        {"an atlas without meta", both, set("fx/atlas.json", "{\"frames\": {}}")},
        {"an atlas naming no picture", both, set("fx/atlas.json", ParticleFixtureFiles::Atlas(""))},
        {"a picture outside the folder", both,
         set("fx/atlas.json", ParticleFixtureFiles::Atlas("../fx.png"))},
        {"no picture", both, drop("fx/fx.png")},
        {"a picture that is none", both, set("fx/fx.png", "not a picture")},
    };
    Testing::LogCapture log;
    for (const Row& row : rows) {
        Testing::MemoryResProvider& provider = *files;
        // Each row starts from intact files: its change is undone by restoring the whole map,
        // which also brings back erased entries. Rows with an empty change test the names alone.
        const auto saved = provider.files;
        if (row.change) row.change(provider);
        EXPECT_FALSE(LoadNow(row.names)) << row.what;
        provider.files = saved;
    }
    // The same names and files now load, which shows that the rows failed because of their changes
    // and that a failed load does not stick.
    const auto bundle = LoadNow(both);
    ASSERT_TRUE(bundle);
    ASSERT_TRUE(bundle->Texture());
    EXPECT_EQ(bundle->Texture()->Width(), 4);
    EXPECT_EQ(bundle->Bundle()->emitters.size(), 2u);
    EXPECT_TRUE(bundle->Atlas()->frames.contains("dot"));
}

TEST_F(ParticleBundleTest, NodesOfOneBundleShareItAndRunAnEffectEach) {
    // The first two are complete. The third names an emitter the bundle lacks and the fourth has
    // no atlas, and neither gets a node.
    BuildObjects({Node("a", "glow"), Node("b", "rain"), Node("c", "no such emitter"), Node("d", "glow", "")});
    ParticlesNodeInstance* a = FindNode("o_a");
    ParticlesNodeInstance* b = FindNode("o_b");
    ASSERT_TRUE(a && b);
    EXPECT_FALSE(FindNode("o_c"));
    EXPECT_FALSE(FindNode("o_d"));
    // Four descriptions name the bundle, yet it is read once, and so is its picture.
    EXPECT_EQ(files->loads["fx/bundle.json"], 1);
    EXPECT_EQ(files->loads["fx/fx.png"], 1);
    Host::GameObject* root = a->Effect().Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(root->Name(), "a");
    EXPECT_EQ(root->GetTransform().LocalPosition().x, 10);
    EXPECT_EQ(root->GetTransform().LocalPosition().y, 20);
    EXPECT_EQ(root->GetTransform().LocalScale(), (Host::Vector3{2, 2, 1}));
    EXPECT_NE(&a->Effect(), &b->Effect());

    Frame();
    EXPECT_EQ(a->Effect().Particles().size(), 1u);
    // The other layer's colour leaves the node alone.
    a->SetColor("back", {1, 0, 0, 1}, 0.5f);
    EXPECT_EQ(a->Effect().Renderer()->GetMaterial()->GetColor(), Host::Color::White());
    a->SetColor("front", {1, 0, 0, 1}, 0.5f);
    EXPECT_EQ(a->Effect().Renderer()->GetMaterial()->GetColor(), (Host::Color{1, 0, 0, 1}));

    // Hidden, frozen: no ageing, no bursts.
    const std::size_t raindrops = b->Effect().Particles().size();
    const float age = b->Effect().Particles().front().age;
    b->Show(false);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(b->Effect().Particles().size(), raindrops);
    EXPECT_EQ(b->Effect().Particles().front().age, age);
    b->Show(true);
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_GT(b->Effect().Particles().size(), raindrops);

    a->Destroy();
    host.RunFrame();
    // The node itself is still reachable through a; after the host has run a frame its root object
    // is gone, and Root() reads as null.
    EXPECT_FALSE(a->Effect().Root());
}

TEST_F(ParticleBundleTest, TheParticlesCommandStartsAnEffectAsAnObjectOfItsOwn) {
    Start(200, 100, {"front"}, {});
    const auto command = [](std::string emitter) {
        auto particles = std::make_shared<Commands::Scene2D::Particles>();
        particles->id = "fx";
        particles->path = "fx/bundle.json";
        particles->atlasPath = "fx/atlas.json";
        particles->emitter = std::move(emitter);
        particles->layer = "front";
        particles->x = 5;
        particles->rotation = 90;
        return particles;
    };
    // Three commands share one id and still get an object each, under ids that start with
    // particle_.
    Player::CommandList commands{command("glow"), command("rain"), command("none")};
    scene->CollectResources(commands, resources);
    bool loaded = false;
    resources.Load([&] { loaded = true; });
    ASSERT_TRUE(loaded);
    Schedule(commands);
    PlayTo(0);
    std::vector<ParticlesNodeInstance*> nodes;
    int objects = 0;
    for (const auto& [id, object] : *scene->Objects()) {
        if (!id.starts_with("particle_")) continue;
        ++objects;
        if (ParticlesNodeInstance* node = FindNode(id)) nodes.push_back(node);
    }
    // The unknown emitter still makes its object, without an effect.
    EXPECT_EQ(objects, 3);
    ASSERT_EQ(nodes.size(), 2u);
    // Which node comes first depends on the order of Objects(), and it does not matter here: glow
    // and rain were given the same x and rotation.
    const Host::Transform& root = nodes[0]->Effect().Root()->GetTransform();
    EXPECT_EQ(root.LocalPosition().x, 5);
    // The command gives its rotation in degrees: 90 comes back as a z angle of 90, with a small
    // tolerance for rounding.
    EXPECT_NEAR(root.LocalEulerAngles().z, 90, 1e-4f);
}

}  // namespace
}  // namespace Quillane::Player::Particles
