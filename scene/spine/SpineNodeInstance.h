/*
 * Declares the live nodes for the two Spine kinds: one drives a character, the other changes that
 * character's skin when it is shown. The character node holds its engine object by handle and
 * shares the track entry it scrubs with the animation state. The skin node holds no character,
 * only the root from which it looks one up.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/Handle.h"
#include "scene/ISpineAnimationTarget.h"
#include "scene/Node.h"
#include "scene/spine/SpineNode.h"
#include "scene/spine/SpineSkeletonObject.h"

namespace Quillane::Player::Scene2DNodes {

class TransformNodeInstance;

// A shown Spine character: track 0 plays or scrubs what the script asks for, other
// tracks take what animation nodes play, skins change by name, and the tint is this
// node's own.
class SpineNodeInstance final : public Node, public ISpineAnimationTarget {
public:
    SpineNodeInstance(std::shared_ptr<const SpineNode::Description> description,
                      Spine::SpineSkeletonObject& armature);

    void SetZ(float z) override;
    void Show(bool visible) override;
    void SetColor(std::string_view layer, Host::Color colour, float saturation) override;
    void Animate(std::string_view name, float t) override;
    bool GetBounds(Host::Bounds& bounds) override;
    bool HitTest(Host::Vector2 worldPoint) override;
    std::vector<std::string> GetLayers() override;
    void Destroy() override;

    void SetSkin(std::string_view name);
    void PlayAnimation(std::string_view animation, std::int32_t track, float weight, float speed, float mix,
                       bool loop) override;

    // nullptr once the character is gone.
    Spine::SpineSkeletonObject* Armature() const { return armature_.Get(); }
    const std::shared_ptr<Spine::TrackEntry>& TrackEntry() const { return trackEntry_; }
    const std::string& Layer() const { return desc_->layer; }

private:
    Host::Handle<Spine::SpineSkeletonObject> armature_;
    // The entry Animate set last on track 0; empty before that and after the tracks are cleared by
    // an empty name. PlayAnimation does not store its entries here.
    std::shared_ptr<Spine::TrackEntry> trackEntry_;
    std::shared_ptr<const SpineNode::Description> desc_;
    // Keeps the shader keyword from being enabled on every tint.
    bool saturationEnabled_ = false;
};

class SpineSkinNodeInstance final : public Node {
public:
    SpineSkinNodeInstance(std::shared_ptr<const SpineSkinNode::Description> description,
                          TransformNodeInstance* root);

    void Show(bool visible) override;

private:
    std::shared_ptr<const SpineSkinNode::Description> desc_;
    // Not owned; may be null, and then showing the node does nothing.
    TransformNodeInstance* root_;
    bool shown_ = false;
};

}  // namespace Quillane::Player::Scene2DNodes
