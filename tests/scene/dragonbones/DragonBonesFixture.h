#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/Color.h"
#include "scene/dragonbones/DragonbonesNode.h"
#include "scene/dragonbones/DragonbonesNodeInstance.h"
#include "tests/scene/SceneFixture.h"
#include "tests/support/MemoryResProvider.h"
#include "tests/support/SkeletonFiles.h"

namespace Quillane::Testing {

// A scene with the DragonBones kinds over a 32 × 32 canvas on layer "bg" (one canvas
// unit a screen pixel on the GL device) and the hero's files served from memory as
// "chars/hero_ske.json", "chars/hero_tex.json", "chars/hero_tex.png" (the cap skin
// likewise as "chars/cap_…").
class DragonBonesFixture : public SceneFixture {
protected:
    explicit DragonBonesFixture(bool gpu = false);
    ~DragonBonesFixture() override;

    static std::shared_ptr<Player::Scene2DNodes::DragonbonesNode::Description> Hero(
        std::string id = "hero", std::string animation = {});
    // The descriptions as object "o" (a group holding them): files loaded, state begun,
    // tree built.
    Player::SceneObject* Show(std::vector<Description> descriptions);
    Player::Scene2DNodes::DragonbonesNodeInstance* Node(const std::string& id = "hero");
    template <class T>
    T* Find(const std::string& id) {
        Player::SceneObject* object = scene->FindObject("o");
        return object ? dynamic_cast<T*>(object->Root().FindNode(id)) : nullptr;
    }

    void Render();
    Host::Color Pixel(int x, int y) const;

    std::shared_ptr<MemoryResProvider> files;
    std::vector<Host::Color> screen;
};

}  // namespace Quillane::Testing
