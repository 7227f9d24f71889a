#pragma once

#include <memory>
#include <string>
#include <vector>

#include "resources/binary/OrderedMap.h"
#include "scene/Node.h"
#include "scene/NodeDescription.h"
#include "scene/NodeFactoryComponent.h"

namespace Quillane::Player::Scene2DNodes {

class DragonbonesNodeInstance;
class TransformNodeInstance;

// Chooses the displays (and an animation) of a DragonBones node of the same object from
// conditions over the object's variables, whenever they are set.
class DragonbonesVariantsNode final : public NodeFactoryComponent<DragonbonesVariantsNode> {
public:
    // Holds when the variable is present with one of the values; negative turns that
    // round (so it also holds for an absent variable).
    class Condition : public Record {
        QUILLANE_RECORD()

    public:
        bool negative = false;
        std::string name;
        std::vector<std::string> values;

        bool Check(const VariableTable& variables) const;
    };

    // Holds when every condition holds (no conditions: always).
    class Conditions : public Record {
        QUILLANE_RECORD()

    public:
        std::vector<std::shared_ptr<Condition>> conditions;

        bool Check(const VariableTable& variables) const;
    };

    class Description : public NodeDescription {
        QUILLANE_RECORD()

    public:
        std::string dragonbonesID;
        // Slot → display → when it is shown; the first display whose conditions hold.
        OrderedMap<std::string, OrderedMap<std::string, std::shared_ptr<Conditions>>> slots;
        OrderedMap<std::string, std::shared_ptr<Conditions>> animations;
    };

    DescriptionSpan GetChildren(const NodeDescription& description, const VariableTable& variables) override;
    void Preload(IResourceRegistry& registry, const NodeDescription& description) override;
    Node* Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                 TransformNodeInstance& parent) override;
};

class DragonbonesVariantsNodeInstance final : public Node {
public:
    DragonbonesVariantsNodeInstance(std::shared_ptr<const DragonbonesVariantsNode::Description> description,
                                    TransformNodeInstance* root);

    // Requests each slot's first display whose conditions hold (none when none holds), and
    // plays the first animation whose conditions hold.
    void SetVariables(const VariableTable& variables) override;

private:
    DragonbonesNodeInstance* GetTarget();

    DragonbonesNodeInstance* target_ = nullptr;
    std::shared_ptr<const DragonbonesVariantsNode::Description> desc_;
    TransformNodeInstance* root_;
};

}  // namespace Quillane::Player::Scene2DNodes
