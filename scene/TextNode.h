#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "resources/binary/ValueType.h"
#include "scene/NodeDescription.h"
#include "scene/NodeFactoryComponent.h"

namespace Quillane::Player::Scene2DNodes {

// Which point of the text sits at the node's origin (stored as an integer).
enum class TextAlignment : std::int32_t { Left = 0, Center = 1, Right = 2 };

// The text kind: a label, counter or name in the scene, from the description or from
// one of the object's variables, drawn by the host's text mesh at its parent group's
// origin on one scene layer, sized independently of how the layer is fitted.
class TextNode final : public NodeFactoryComponent<TextNode> {
public:
    class Description : public NodeDescription {
        QUILLANE_RECORD()

    public:
        // Absent shows as empty.
        std::string text;
        std::int32_t fontSize = 16;
        float r = 0.0f;
        float g = 0.0f;
        float b = 0.0f;
        float a = 1.0f;
        TextAlignment alignment = TextAlignment::Center;
        std::string layer;
        // The object variable whose value replaces the text.
        std::string variable;
    };

    // Story data picks the font size: text is rastered at no more than this.
    static constexpr int MaxFontSize = 128;

    DescriptionSpan GetChildren(const NodeDescription& description, const VariableTable& variables) override;
    void Preload(IResourceRegistry& registry, const NodeDescription& description) override;
    // nullptr for a font size below 1 or a layer the parent cannot supply.
    Node* Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                 TransformNodeInstance& parent) override;
};

const EnumInfo& DescribeEnum(TextAlignment*);

}  // namespace Quillane::Player::Scene2DNodes
