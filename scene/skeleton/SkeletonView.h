#pragma once

#include <memory>
#include <span>
#include <vector>

#include "host/GameObject.h"
#include "host/Handle.h"
#include "host/graphics/Material.h"
#include "host/graphics/Mesh.h"
#include "host/graphics/SpriteRenderer.h"
#include "scene/skeleton/DrawList.h"

namespace Quillane::Player::Skeletal {

// Draws a draw list under one engine object: one child object per batch, each with a
// mesh renderer and the batch's page material. Children are kept and reused; the ones a
// shorter list leaves over are switched off. Without graphics nothing is drawn.
class SkeletonView {
public:
    explicit SkeletonView(Host::GameObject& object) : object_(object) {}

    // pages[i] draws page i; a page without a material is left out.
    void Show(const DrawList& list, std::span<const std::shared_ptr<Host::Material>> pages);
    // The union of the shown children's world boxes; false when none is shown.
    bool GetBounds(Host::Bounds& bounds) const;

private:
    struct Part {
        Host::Handle<Host::GameObject> object;
        Host::SpriteRenderer* renderer = nullptr;
        std::shared_ptr<Host::Mesh> mesh;
    };

    Host::Handle<Host::GameObject> object_;
    std::vector<Part> parts_;
};

}  // namespace Quillane::Player::Skeletal
