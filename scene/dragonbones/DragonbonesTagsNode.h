#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "resources/binary/OrderedMap.h"
#include "scene/Node.h"
#include "scene/NodeDescription.h"
#include "scene/NodeFactoryComponent.h"

namespace Quillane::Player::Scene2DNodes {

class DragonbonesNodeInstance;
class TransformNodeInstance;

namespace Legacy {

// Chooses displays of a DragonBones node once when shown, from a comma-separated tag text
// matched against slot and display names.
class DragonbonesTagsNode final : public NodeFactoryComponent<DragonbonesTagsNode> {
public:
    class Description : public NodeDescription {
        QUILLANE_RECORD()

    public:
        // Empty: the first DragonBones node of the object.
        std::string dragonbonesID;
        std::string tags;
        std::vector<std::string> ignoreSlots;
    };
    using TagMap = OrderedMap<std::string, std::vector<std::string>>;

    // Key → values in the order keys are first met: plain items belong to the current key
    // ("tag" before any key:value item, made on its first value); "key:value" switches the
    // key; empty items and items starting with ":" add nothing. Items are not trimmed.
    static TagMap ParseTags(std::string_view tags);

    DescriptionSpan GetChildren(const NodeDescription& description, const VariableTable& variables) override;
    void Preload(IResourceRegistry& registry, const NodeDescription& description) override;
    Node* Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                 TransformNodeInstance& parent) override;
};

class DragonbonesTagsNodeInstance final : public Node {
public:
    DragonbonesTagsNodeInstance(std::shared_ptr<const DragonbonesTagsNode::Description> description,
                                TransformNodeInstance* root);

    // Applies the tags on every Show(true).
    void Show(bool visible) override;

    // The first DragonBones node below node, depth first through groups.
    static DragonbonesNodeInstance* FindAnyDB(TransformNodeInstance& node);

private:
    DragonbonesNodeInstance* FindTarget();

    DragonbonesNodeInstance* target_ = nullptr;
    std::shared_ptr<const DragonbonesTagsNode::Description> desc_;
    TransformNodeInstance* root_;
};

}  // namespace Legacy
}  // namespace Quillane::Player::Scene2DNodes
