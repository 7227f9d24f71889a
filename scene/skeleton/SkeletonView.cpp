/*
 * Copies draw-list batches into child objects that are reused from call to call. Each drawable
 * batch takes the next entry of parts_, which grows but never shrinks, and entries past the last
 * one used are switched off. GetBounds goes by that active state, so it describes the list last
 * shown.
 */
#include "scene/skeleton/SkeletonView.h"

#include "host/Host.h"
#include "host/graphics/Graphics.h"

namespace Quillane::Player::Skeletal {

void SkeletonView::Show(const DrawList& list, std::span<const std::shared_ptr<Host::Material>> pages) {
    Host::GameObject* object = object_.Get();
    if (!object || !Host::Graphics::Current()) return;
    std::size_t used = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        // Skipped batches take no part: with page 1 missing, pages 0, 1, 2 fill parts 0 and 1.
        if (batch.page < 0 || static_cast<std::size_t>(batch.page) >= pages.size() || !pages[batch.page])
            continue;
        if (used == parts_.size()) {
            Host::GameObject& child = object->GetHost().CreateObject(object->Name() + "_batch", object);
            child.SetLayer(object->Layer());
            Part part{Host::Handle<Host::GameObject>(child), &child.AddComponent<Host::SpriteRenderer>(),
                      Host::Mesh::Create()};
            part.renderer->SetMesh(part.mesh);
            parts_.push_back(std::move(part));
        }
        Part& part = parts_[used++];
        // The renderer is a bare pointer got from the child, so the handle is tested before it is
        // used.
        Host::GameObject* child = part.object.Get();
        if (!child) continue;
        if (!child->ActiveSelf()) child->SetActive(true);
        part.mesh->SetVertices(batch.positions);
        part.mesh->SetUVs(batch.uvs);
        part.mesh->SetColors(batch.colours);
        part.mesh->SetTriangles(batch.indices);
        if (part.renderer->GetMaterial() != pages[batch.page]) part.renderer->SetMaterial(pages[batch.page]);
    }
    for (std::size_t i = used; i < parts_.size(); ++i)
        if (Host::GameObject* child = parts_[i].object.Get(); child && child->ActiveSelf())
            child->SetActive(false);
}

bool SkeletonView::GetBounds(Host::Bounds& bounds) const {
    bounds = {};
    bool any = false;
    for (const Part& part : parts_) {
        const Host::GameObject* child = part.object.Get();
        // An empty mesh has no extent to add to the union.
        if (!child || !child->ActiveSelf() || part.mesh->Vertices().empty()) continue;
        const Host::Bounds box = part.renderer->WorldBounds();
        // The first box replaces the default one, which would otherwise stretch the union to the
        // origin.
        if (any)
            bounds.Encapsulate(box);
        else
            bounds = box;
        any = true;
    }
    return any;
}

}  // namespace Quillane::Player::Skeletal
