#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "host/graphics/Material.h"
#include "resources/binary/OrderedMap.h"
#include "scene/Node.h"
#include "scene/dragonbones/Armature.h"
#include "scene/dragonbones/BoneInteraction.h"
#include "scene/dragonbones/DragonBonesData.h"
#include "scene/dragonbones/DragonbonesNode.h"

namespace Quillane::Player::Scene2DNodes {

// A shown DragonBones armature: it plays or scrubs animations when asked, applies the
// slot display requests of a frame at its next Update, answers taps on its opaque
// pixels, is tinted per node and lets the reader drag chosen bones.
class DragonbonesNodeInstance : public Node {
public:
    using SlotDisplays = OrderedMap<std::string, std::vector<std::string>>;

    DragonbonesNodeInstance(std::shared_ptr<const DragonbonesNode::Description> description,
                            std::vector<std::shared_ptr<Host::Material>> materials,
                            std::unique_ptr<DragonBones::Armature> armature);

    void SetZ(float z) override;
    void Show(bool visible) override;
    void SetColor(std::string_view layer, Host::Color colour, float saturation) override;
    // Empty name stops every animation; t < 0 plays with the data's own count; 0..1
    // scrubs a single playing to that share of the animation.
    void Animate(std::string_view name, float t) override;
    bool GetBounds(Host::Bounds& bounds) override;
    bool HitTest(Host::Vector2 worldPoint) override;
    std::vector<std::string> GetLayers() override;
    void Update(float dt) override;
    void Destroy() override;

    // The engine layer of the armature object and everything below it.
    void SetLayer(int engineLayer);
    // Shown from the next Update; none hides the slot. A later request for the slot wins.
    void SetSlotDisplay(const std::string& slot, std::optional<std::string> display);
    // Slot name → display names of the default skin, in slot order; none without one.
    const SlotDisplays* GetSlotDisplays();
    // The bone's position in the world; (0, 0) for a bone the armature lacks.
    Host::Vector2 BoneWorldPosition(std::string_view bone) const;
    // Dresses the armature in the default skin of another character's first armature.
    void ReplaceSkin(const std::shared_ptr<DragonBonesData>& data);

    const std::string& Layer() const { return description_->layer; }
    DragonBones::Armature* GetArmature() const { return armature_.get(); }
    const std::shared_ptr<DragonBones::AnimationState>& AnimationState() const { return animationState_; }
    const std::vector<std::shared_ptr<Host::Material>>& Materials() const { return materials_; }
    const std::vector<std::shared_ptr<Host::Material>>& SkinMaterials() const { return skinMaterials_; }
    std::vector<BoneInteraction>* Interactions() { return interactions_ ? &*interactions_ : nullptr; }

private:
    void ApplyPendingDisplays();
    void InputStep();
    // A screen pixel in the armature object's space.
    Host::Vector2 Pointer(Host::Vector2 screen) const;
    void Tint(Host::Material& material) const;

    std::shared_ptr<const DragonbonesNode::Description> description_;
    std::vector<std::shared_ptr<Host::Material>> materials_;
    // Materials of replaced skins: tinted with the node and released with it.
    std::vector<std::shared_ptr<Host::Material>> skinMaterials_;
    std::unique_ptr<DragonBones::Armature> armature_;
    std::shared_ptr<DragonBones::AnimationState> animationState_;
    std::optional<SlotDisplays> slotDisplays_;
    bool saturationEnabled_ = false;
    bool slotDisplaysDirty_ = false;
    OrderedMap<std::string, std::optional<std::string>> pendingSlotDisplays_;
    std::optional<std::vector<BoneInteraction>> interactions_;
    bool pointerHeld_ = false;
    // The last tint, for skin materials made later.
    Host::Color tint_ = Host::Color::White();
    float saturation_ = 1;
    bool tinted_ = false;
};

}  // namespace Quillane::Player::Scene2DNodes
