/*
 * Runs one built armature during its life in the scene: it plays or scrubs animations, swaps slot
 * displays, lets the pointer pull bones, and handles tint and skins. Pose changes take effect
 * through AdvanceTime, which is called with 0 where the pose must be worked out again without time
 * passing. Update keeps a fixed order: queued displays, the running animation, input, then
 * springs. Destroy empties armature_, and the public methods that use the armature check it first.
 */
#include "scene/dragonbones/DragonbonesNodeInstance.h"

#include <algorithm>
#include <cmath>

#include "host/Host.h"
#include "scene/Scene2D.h"
#include "scene/dragonbones/DragonBonesFactory.h"
#include "scene/dragonbones/DragonBonesResource.h"

namespace Quillane::Player::Scene2DNodes {
namespace {

// Names the atlases and skeleton data that ReplaceSkin registers with the factory and removes
// again before it returns.
constexpr const char* kSkinName = "_tmpSkinID";

}  // namespace

// The id is read before description is moved, because the base class is initialised ahead of the
// members.
DragonbonesNodeInstance::DragonbonesNodeInstance(
    std::shared_ptr<const DragonbonesNode::Description> description,
    std::vector<std::shared_ptr<Host::Material>> materials, std::unique_ptr<DragonBones::Armature> armature)
    : Node(description->id),
      description_(std::move(description)),
      materials_(std::move(materials)),
      armature_(std::move(armature)) {
    // Without interactions the optional stays empty, and Update then skips input and springs
    // altogether.
    if (description_->interaction.empty()) return;
    interactions_.emplace();
    for (const auto& interaction : description_->interaction) {
        if (!interaction) continue;
        const int bone = armature_->FindBone(interaction->bone);
        // The root bone has no parent to pull against.
        if (bone < 0 || armature_->Parent(bone) < 0) continue;
        interactions_->emplace_back(bone, interaction);
    }
    // InputStep gives a press to the first bone that accepts it, so reversing lets later entries
    // win. Bones listed as A, B, C are tried as C, B, A.
    std::reverse(interactions_->begin(), interactions_->end());
}

void DragonbonesNodeInstance::SetZ(float z) {
    Host::GameObject* object = armature_ ? armature_->Object() : nullptr;
    if (!object) return;
    Host::Vector3 position = object->GetTransform().LocalPosition();
    position.z = z;
    object->GetTransform().SetLocalPosition(position);
}

void DragonbonesNodeInstance::Show(bool visible) {
    if (Host::GameObject* object = armature_ ? armature_->Object() : nullptr) object->SetActive(visible);
}

void DragonbonesNodeInstance::Tint(Host::Material& material) const {
    if (saturationEnabled_) material.EnableKeyword("SATURATION");
    // The material keeps its own alpha: a tint with alpha 0.5 on a material with alpha 1 leaves
    // alpha at 1.
    const Host::Color old = material.GetColor();
    material.SetColor({tint_.r, tint_.g, tint_.b, old.a});
    material.SetFloat("_Saturation", saturation_);
}

void DragonbonesNodeInstance::SetColor(std::string_view layer, Host::Color colour, float saturation) {
    // A call for another layer is ignored, since the whole armature is drawn on one layer.
    if (layer != description_->layer) return;
    // A value such as 1.0005 counts as unchanged. Once 0.5 has switched the keyword on it stays
    // on, and a return to 1 works through _Saturation alone.
    if (std::abs(saturation - 1) > 0.001f) saturationEnabled_ = true;
    tint_ = colour;
    saturation_ = saturation;
    // Until this is set, new skin materials keep the colour they were made with.
    tinted_ = true;
    for (const auto& material : materials_) Tint(*material);
    for (const auto& material : skinMaterials_) Tint(*material);
}

void DragonbonesNodeInstance::Animate(std::string_view name, float t) {
    if (!armature_) return;
    if (name.empty()) {
        armature_->StopAll();
        return;
    }
    if (!armature_->HasAnimation(name)) return;
    if (t < 0) {
        animationState_ = armature_->Play(name, -1);
        return;
    }
    // Scrubbing needs a state with a finite count, so a looping state or one of another name is
    // replaced by a single playing. Update advances only states whose count is 0 or less, so the
    // scrubbed pose holds still between calls.
    if (!animationState_ || animationState_->Name() != name || animationState_->PlayTimes() <= 0)
        animationState_ = armature_->Play(name, 1);
    // For a 2 second animation, t = 0.25 gives a target of 0.5. From 0.2 the armature advances by
    // 0.3; from 0.8 the time is set back to 0.5 and the pose refreshed, because advancing only
    // goes forward.
    const float target = animationState_->Duration() * t;
    const float current = animationState_->CurrentTime();
    if (target < current) {
        animationState_->SetCurrentTime(target);
        armature_->AdvanceTime(0);
    } else {
        armature_->AdvanceTime(target - current);
    }
}

void DragonbonesNodeInstance::ApplyPendingDisplays() {
    if (!slotDisplaysDirty_ || !armature_) return;
    const SlotDisplays* lists = GetSlotDisplays();
    bool changed = false;
    for (const auto& [slotName, display] : pendingSlotDisplays_) {
        const int slot = armature_->FindSlot(slotName);
        const std::vector<std::string>* names = lists ? lists->Find(slotName) : nullptr;
        // A request for an unknown slot, or one the default skin has no entry for, is dropped: the
        // queue is cleared below either way.
        if (slot < 0 || !names) continue;
        // With names "open" and "shut", a request for "shut" gives 1. No display, or a name not in
        // the list, leaves -1, which hides the slot.
        int index = -1;
        if (display) {
            const auto found = std::find(names->begin(), names->end(), *display);
            if (found != names->end()) index = static_cast<int>(found - names->begin());
        }
        armature_->SetDisplayIndex(slot, index);
        changed = true;
    }
    pendingSlotDisplays_.clear();
    if (changed) {
        const auto slotCount = static_cast<int>(armature_->Data().slots.size());
        for (int slot = 0; slot < slotCount; ++slot)
            armature_->SetDisplayIndex(slot, armature_->DisplayIndex(slot));
        if (!animationState_) {
            armature_->AdvanceTime(1.0f);
        } else {
            // The state is moved to a clearly different time, advanced there, and then put back.
            // At 0.4 it visits 0; at 0 in a 2 second animation it is advanced by 1 second.
            const float c = animationState_->CurrentTime();
            if (c > 0.01f) {
                animationState_->SetCurrentTime(0);
                armature_->AdvanceTime(0);
            } else {
                armature_->AdvanceTime(animationState_->Duration() / 2);
            }
            animationState_->SetCurrentTime(c);
            // A looping state gets its refresh from the AdvanceTime(dt) that follows in Update. A
            // counted one is not advanced there, so its pose is restored here.
            if (animationState_->PlayTimes() >= 1) armature_->AdvanceTime(0);
        }
    }
    slotDisplaysDirty_ = false;
}

void DragonbonesNodeInstance::Update(float dt) {
    if (!armature_) return;
    ApplyPendingDisplays();
    if (animationState_ && animationState_->PlayTimes() <= 0) armature_->AdvanceTime(dt);
    if (!interactions_) return;
    InputStep();
    bool moved = false;
    // The |= does not short-circuit, so each spring steps even after an earlier one has moved. One
    // refresh then serves them all.
    for (BoneInteraction& interaction : *interactions_) moved |= interaction.Spring(*armature_, dt);
    if (moved) armature_->AdvanceTime(0);
}

Host::Vector2 DragonbonesNodeInstance::Pointer(Host::Vector2 screen) const {
    const Host::Vector2 world = Scene2D::ScreenToWorld(screen);
    const Host::Vector3 local =
        armature_->Object()->GetTransform().InverseTransformPoint({world.x, world.y, 0});
    return {local.x, local.y};
}

void DragonbonesNodeInstance::InputStep() {
    Host::GameObject* object = armature_->Object();
    if (!object) return;
    const Host::Input& input = object->GetHost().GetInput();
    const Host::Vector2 screen{input.PointerX(), input.PointerY()};
    const Host::Vector2 p = Pointer(screen);
    // Only a press that starts on the screen, edges included, can grab a bone; a drag may go on
    // outside it.
    if (input.PrimaryDown() && screen.x >= 0 && screen.y >= 0 && screen.x <= input.ScreenWidth() &&
        screen.y <= input.ScreenHeight()) {
        // The break keeps one press to one bone, and a bone already held is passed over.
        for (BoneInteraction& interaction : *interactions_)
            if (interaction.pointerId < 0 && interaction.TryGrab(*armature_, 0, p)) break;
    }
    // Released this frame: held before (or pressed this frame) and not held now.
    if ((pointerHeld_ || input.PrimaryDown()) && !input.PrimaryHeld())
        for (BoneInteraction& interaction : *interactions_) interaction.pointerId = -1;
    // Stored after the release test above, which compares it with this frame's state.
    pointerHeld_ = input.PrimaryHeld();
    bool moved = false;
    // Move is called for free bones too, but only a held one makes the pose refresh necessary.
    for (BoneInteraction& interaction : *interactions_) {
        moved |= interaction.pointerId >= 0;
        interaction.Move(*armature_, p);
    }
    if (moved) armature_->AdvanceTime(0);
}

bool DragonbonesNodeInstance::GetBounds(Host::Bounds& bounds) {
    bounds = {};
    Host::GameObject* object = armature_ ? armature_->Object() : nullptr;
    if (!object || !object->ActiveInHierarchy()) return false;
    return armature_->GetView().GetBounds(bounds);
}

bool DragonbonesNodeInstance::HitTest(Host::Vector2 worldPoint) {
    Host::Bounds bounds;
    // The box test comes before the opaque pixel test. Using the box centre's z takes depth out of
    // the question, so only x and y decide.
    if (!GetBounds(bounds) || !bounds.Contains({worldPoint.x, worldPoint.y, bounds.Center().z})) return false;
    // Only the pose and the displays: a tap must not reach the drag input twice.
    ApplyPendingDisplays();
    return armature_->HitsOpaque(worldPoint);
}

std::vector<std::string> DragonbonesNodeInstance::GetLayers() {
    if (description_->layer.empty()) return {};
    return {description_->layer};
}

void DragonbonesNodeInstance::Destroy() {
    if (armature_) {
        // The object is hidden and the armature disposed of before the materials it draws with are
        // destroyed.
        if (Host::GameObject* object = armature_->Object()) object->SetActive(false);
        armature_->Dispose();
        armature_.reset();
    }
    DragonBonesResource::DestroyMaterials(&materials_);
    DragonBonesResource::DestroyMaterials(&skinMaterials_);
}

void DragonbonesNodeInstance::SetLayer(int engineLayer) {
    if (Host::GameObject* object = armature_ ? armature_->Object() : nullptr)
        object->SetLayerRecursive(engineLayer);
}

void DragonbonesNodeInstance::SetSlotDisplay(const std::string& slot, std::optional<std::string> display) {
    // Requests made between two Updates collapse to the last one per slot, so hiding a slot and
    // then showing a display in it applies only the display.
    pendingSlotDisplays_.Set(slot, std::move(display));
    slotDisplaysDirty_ = true;
}

const DragonbonesNodeInstance::SlotDisplays* DragonbonesNodeInstance::GetSlotDisplays() {
    // Built once from the armature's own default skin; ReplaceSkin does not rebuild it.
    if (slotDisplays_) return &*slotDisplays_;
    if (!armature_) return nullptr;
    const Skeletal::SkinData* skin = armature_->Data().DefaultSkin();
    if (!skin) return nullptr;
    slotDisplays_.emplace();
    const auto& slots = armature_->Data().slots;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const auto* entry = skin->Find(static_cast<int>(slot));
        // A slot without an entry in the skin is left out of the map, so callers walking the map
        // do not see it.
        if (!entry) continue;
        std::vector<std::string> names;
        for (const auto& display : entry->displays) names.push_back(display.name);
        slotDisplays_->Set(slots[slot].name, std::move(names));
    }
    return &*slotDisplays_;
}

Host::Vector2 DragonbonesNodeInstance::BoneWorldPosition(std::string_view bone) const {
    if (!armature_ || !armature_->Object()) return {0, 0};
    const int index = armature_->FindBone(bone);
    if (index < 0) return {0, 0};
    // The armature gives the position in its own space, and the object's transform carries it into
    // the world.
    const Host::Vector2 p = armature_->GlobalPosition(index);
    const Host::Vector3 world = armature_->Object()->GetTransform().TransformPoint({p.x, p.y, 0});
    return {world.x, world.y};
}

void DragonbonesNodeInstance::ReplaceSkin(const std::shared_ptr<DragonBonesData>& data) {
    if (materials_.empty() || !armature_) return;
    // The new skin is drawn with the shader the node was built with, which is why at least one
    // material is needed.
    const std::shared_ptr<Host::Shader>& shader = materials_.front()->GetShader();
    if (!data || !data->armature || !shader) return;
    // Applies queued displays before the skin changes, without letting time pass.
    Update(0);
    auto& factory = DragonBones::DragonBonesFactory::Current();
    std::vector<std::shared_ptr<Host::Material>> made =
        DragonBonesResource::CreateAtlasMaterials(kSkinName, shader, data->atlases);
    if (const auto file = factory.ParseSkeletonData(*data->armature, kSkinName);
        file && !file->armatures.empty()) {
        const std::shared_ptr<const Skeletal::SkeletonData>& first = file->armatures.front();
        if (const Skeletal::SkinData* skin = first->DefaultSkin()) {
            factory.ReplaceSkin(*armature_, *skin, first, kSkinName);
            armature_->AdvanceTime(0);
        }
    }
    // The registrations are needed only while the skin is swapped, and go whether or not a usable
    // skin was found.
    factory.RemoveTextureAtlasData(kSkinName);
    factory.RemoveSkeletonData(kSkinName);
    // The materials join those of earlier skins and stay until Destroy. They take the last tint
    // here, as SetColor may not be called again.
    for (auto& material : made) {
        if (tinted_) Tint(*material);
        skinMaterials_.push_back(std::move(material));
    }
}

}  // namespace Quillane::Player::Scene2DNodes
