#pragma once

#include <memory>

#include "scene/Node.h"
#include "scene/dragonbones/DragonBonesData.h"
#include "scene/dragonbones/DragonbonesSkinNode.h"

namespace Quillane::Player::Scene2DNodes {

class TransformNodeInstance;

// Applies its skin when it goes from hidden to shown; the target is searched each time.
class DragonbonesSkinNodeInstance final : public Node {
public:
    DragonbonesSkinNodeInstance(std::shared_ptr<const DragonbonesSkinNode::Description> description,
                                std::shared_ptr<DragonBonesData> data, TransformNodeInstance* root);

    void Show(bool visible) override;

private:
    std::shared_ptr<const DragonbonesSkinNode::Description> desc_;
    std::shared_ptr<DragonBonesData> data_;
    TransformNodeInstance* root_;
    bool shown_ = false;
};

}  // namespace Quillane::Player::Scene2DNodes
