/*
 * Builds a live armature node from a DragonBones description. Preload requests the character's
 * files, and Create fetches them by the same path and atlas list, makes materials and an armature
 * through the shared factory, and hands both to a DragonbonesNodeInstance. The factory looks
 * things up by name, so the data sits there under a temporary name only while the armature is
 * built. The StaticType functions tie field names to members for the record system.
 */
#include "scene/dragonbones/DragonbonesNode.h"

#include "host/Log.h"
#include "host/graphics/Graphics.h"
#include "resources/binary/RecordDeclaration.h"
#include "scene/TransformNodeInstance.h"
#include "scene/dragonbones/DragonBonesFactory.h"
#include "scene/dragonbones/DragonBonesResource.h"
#include "scene/dragonbones/DragonbonesNodeInstance.h"

namespace Quillane::Player::Scene2DNodes {
namespace {

// Shared by all Create calls, so the entries must be gone before the next character is parsed
// under the same name.
constexpr const char* kTempName = "_tmpID";

// Whatever happens while building, the temporary registrations go.
struct TemporaryRegistration {
    ~TemporaryRegistration() {
        auto& factory = DragonBones::DragonBonesFactory::Current();
        factory.RemoveTextureAtlasData(kTempName);
        factory.RemoveSkeletonData(kTempName);
    }
};

}  // namespace

const TypeInfo& DragonbonesNode::Area::StaticType() {
    // Built on the first call and reused afterwards. The field strings stand apart from the member
    // pointers, so renaming a C++ member leaves the string as it is.
    static const TypeInfo type = RecordDeclaration<Area>("Quillane.Player.Scene2DNodes.DragonbonesNode+Area")
                                     .Field<&Area::x>("x")
                                     .Field<&Area::y>("y")
                                     .Field<&Area::w>("w")
                                     .Field<&Area::h>("h")
                                     .Build();
    return type;
}

const TypeInfo& DragonbonesNode::Interaction::StaticType() {
    static const TypeInfo type =
        RecordDeclaration<Interaction>("Quillane.Player.Scene2DNodes.DragonbonesNode+Interaction")
            .Field<&Interaction::bone>("bone")
            .Field<&Interaction::limitX>("limitX")
            .Field<&Interaction::limitY>("limitY")
            .Field<&Interaction::limitR>("limitR")
            .Field<&Interaction::wobbleFactor>("wobbleFactor")
            .Field<&Interaction::wobbleSpeed>("wobbleSpeed")
            .Field<&Interaction::weight>("weight")
            .Field<&Interaction::interactRadius>("interactRadius")
            .Field<&Interaction::interactArea>("interactArea")
            .Field<&Interaction::drawBorder>("drawBorder")
            .Build();
    return type;
}

const TypeInfo& DragonbonesNode::Description::StaticType() {
    static const TypeInfo type = RecordDeclaration<Description, NodeDescription>(
                                     "Quillane.Player.Scene2DNodes.DragonbonesNode+Description")
                                     .Field<&Description::path>("path")
                                     .Field<&Description::atlasPaths>("atlasPaths")
                                     .Field<&Description::armature>("armature")
                                     .Field<&Description::layer>("layer")
                                     .Field<&Description::animation>("animation")
                                     .Field<&Description::interaction>("interaction")
                                     .Build();
    return type;
}

DescriptionSpan DragonbonesNode::GetChildren(const NodeDescription&, const VariableTable&) {
    return {};
}

void DragonbonesNode::Preload(IResourceRegistry& registry, const NodeDescription& description) {
    // Set before the type check, so the limit applies even when the description turns out to be of
    // another kind.
    registry.SetLimit<DragonBonesResource>(ResourceLimit);
    if (const auto* d = dynamic_cast<const Description*>(&description))
        registry.Add<DragonBonesResource>(d->path, d->atlasPaths);
}

Node* DragonbonesNode::Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                              TransformNodeInstance& parent) {
    auto d = std::dynamic_pointer_cast<const Description>(description);
    if (!d) return nullptr;
    Host::Transform* layer = parent.GetOrAdd(d->layer);
    if (!layer) return nullptr;
    std::shared_ptr<DragonBonesData> data =
        resources.Get<std::shared_ptr<DragonBonesData>>(d->path, d->atlasPaths);
    // Neither materials nor an armature exist up to the shader check, so these early returns have
    // nothing to destroy.
    if (!data || !data->armature) return nullptr;
    // A local copy: the looked-up shader is not stored in _shader, so the lookup is repeated for
    // the next node.
    std::shared_ptr<Host::Shader> shader = _shader;
    if (!shader)
        if (Host::Graphics* graphics = Host::Graphics::Current())
            shader = graphics->Shaders().Find("Skeleton");
    if (!shader) return nullptr;

    // Declared outside the block so that both outlive the temporary registration.
    std::vector<std::shared_ptr<Host::Material>> materials;
    std::unique_ptr<DragonBones::Armature> armature;
    {
        // First in the block, so it is destroyed last, after the parsed file is let go. It also
        // covers the early return below.
        const TemporaryRegistration registration;
        auto& factory = DragonBones::DragonBonesFactory::Current();
        materials = DragonBonesResource::CreateAtlasMaterials(kTempName, shader, data->atlases);
        const auto file = factory.ParseSkeletonData(*data->armature, kTempName);
        if (!file) {
            // No node owns the materials yet, so a failing path has to destroy them itself.
            DragonBonesResource::DestroyMaterials(&materials);
            return nullptr;
        }
        // With an empty name and armatures "hero" and "hat" in the file, "hero" is built. A file
        // without armatures leaves the name empty, nothing is built, and the check after the block
        // cleans up.
        std::string name = d->armature;
        if (name.empty() && !file->armatures.empty()) name = file->armatures.front()->name;
        // A build error becomes a warning and a null armature, so it ends in the same cleanup as a
        // missing name.
        try {
            if (!name.empty()) armature = factory.BuildArmature(name, kTempName);
        } catch (const std::exception& error) {
            Host::Log::Warning(std::string("DragonBones armature not built: ") + error.what());
        }
    }
    if (!armature) {
        DragonBonesResource::DestroyMaterials(&materials);
        return nullptr;
    }
    // Taken before the armature is moved into the node; the move passes on the pointer and leaves
    // the object where it is.
    Host::GameObject& object = *armature->Object();
    object.SetName(d->id);
    object.SetParent(&layer->Object());
    auto* node = TransformNodeInstance::Attach(
        parent, std::make_shared<DragonbonesNodeInstance>(d, std::move(materials), std::move(armature)));
    node->SetLayer(layer->Object().Layer());
    // A negative time asks for normal playing instead of scrubbing.
    if (!d->animation.empty()) node->Animate(d->animation, -1);
    return node;
}

}  // namespace Quillane::Player::Scene2DNodes
