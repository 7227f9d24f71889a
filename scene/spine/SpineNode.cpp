/*
 * Describes the two Spine node kinds to the record reader and turns their descriptions into live
 * nodes. For a character, Preload registers the skeleton under its path and atlas path, and Create
 * later fetches it with that same pair, builds an engine object under the scene layer and attaches
 * a node to drive it. For a skin node nothing is loaded: it only keeps the parent's root, through
 * which it finds its character by id. Neither kind has child descriptions.
 */
#include "scene/spine/SpineNode.h"

#include <exception>

#include "host/Host.h"
#include "host/Log.h"
#include "resources/binary/RecordDeclaration.h"
#include "scene/TransformNodeInstance.h"
#include "scene/spine/SpineNodeInstance.h"
#include "scene/spine/SpineSkeletonResource.h"

namespace Quillane::Player::Scene2DNodes {

// Built once on the first call and shared after that. The strings are the record's type and field
// names, so renaming a C++ member leaves them as they are.
const TypeInfo& SpineNode::Description::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<Description, NodeDescription>("Quillane.Player.Scene2DNodes.SpineNode+Description")
            .Field<&Description::path>("path")
            .Field<&Description::atlasPath>("atlasPath")
            .Field<&Description::layer>("layer")
            .Field<&Description::skin>("skin")
            .Field<&Description::animation>("animation")
            .Build();
    return type;
}

const TypeInfo& SpineSkinNode::Description::StaticType() {
    static const TypeInfo type = RecordDeclaration<Description, NodeDescription>(
                                     "Quillane.Player.Scene2DNodes.SpineSkinNode+Description")
                                     .Field<&Description::spineID>("spineID")
                                     .Field<&Description::skin>("skin")
                                     .Build();
    return type;
}

DescriptionSpan SpineNode::GetChildren(const NodeDescription&, const VariableTable&) {
    return {};
}

void SpineNode::Preload(IResourceRegistry& registry, const NodeDescription& description) {
    registry.SetLimit<SpineSkeletonResource>(ResourceLimit);
    // Set before the resource is added. The shader is handed over through a static call, so it is
    // not tied to this one description.
    SpineSkeletonResource::SetAtlasShader(_shader);
    if (const auto* d = dynamic_cast<const Description*>(&description))
        registry.Add<SpineSkeletonResource>(d->path, {d->atlasPath});
}

Node* SpineNode::Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                        TransformNodeInstance& parent) {
    auto d = std::dynamic_pointer_cast<const Description>(description);
    if (!d) return nullptr;
    Host::Transform* layer = parent.GetOrAdd(d->layer);
    if (!layer) return nullptr;
    auto asset = resources.Get<SpineSkeletonResource::Asset>(d->path, {d->atlasPath});
    if (!asset || !asset->data || !asset->atlas) return nullptr;
    Host::GameObject& layerObject = layer->Object();
    Spine::SpineSkeletonObject* armature = nullptr;
    try {
        Host::GameObject& object = layerObject.GetHost().CreateObject(d->id, &layerObject);
        // The new object takes the engine layer of its parent, which it is drawn under.
        object.SetLayer(layerObject.Layer());
        armature = &object.AddComponent<Spine::SpineSkeletonObject>(asset);
    } catch (const std::exception& error) {
        // Building the character may throw; the failure is logged and costs only this node, not
        // the whole scene.
        Host::Log::Warning(std::string("Spine character not built: ") + error.what());
        return nullptr;
    }
    auto* node = TransformNodeInstance::Attach(parent, std::make_shared<SpineNodeInstance>(d, *armature));
    // The skin goes first, so the starting animation plays over the chosen attachments. The time
    // of -1 makes Animate loop it rather than scrub.
    if (!d->skin.empty()) node->SetSkin(d->skin);
    if (!d->animation.empty()) node->Animate(d->animation, -1);
    return node;
}

DescriptionSpan SpineSkinNode::GetChildren(const NodeDescription&, const VariableTable&) {
    return {};
}

void SpineSkinNode::Preload(IResourceRegistry&, const NodeDescription&) {}

Node* SpineSkinNode::Create(IResourceGetter&, const std::shared_ptr<NodeDescription>& description,
                            TransformNodeInstance& parent) {
    auto d = std::dynamic_pointer_cast<const Description>(description);
    if (!d) return nullptr;
    auto* node =
        TransformNodeInstance::Attach(parent, std::make_shared<SpineSkinNodeInstance>(d, parent.Root()));
    // The instance starts as hidden, so this call counts as a change to shown and sets the skin at
    // once if the character can already be found.
    node->Show(true);
    return node;
}

}  // namespace Quillane::Player::Scene2DNodes
