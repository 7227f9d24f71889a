#pragma once

#include <memory>
#include <string_view>

#include "host/GameObject.h"
#include "host/Handle.h"
#include "host/text/TextMesh.h"
#include "scene/Node.h"
#include "scene/TextNode.h"

namespace Quillane::Player::Scene2DNodes {

// A text in the scene: the text object with its text mesh and the shared description.
// Colour changes of its layer tint the text; the alpha is the colour's times the
// description's, so a tint does not undo a faded text.
class TextNodeInstance : public Node {
public:
    TextNodeInstance(Host::GameObject& object, std::shared_ptr<const TextNode::Description> description);

    void SetZ(float z) override;
    void Show(bool visible) override;
    void SetColor(std::string_view layer, Host::Color colour, float saturation) override;
    void SetVariables(const VariableTable& variables) override;
    bool GetBounds(Host::Bounds& bounds) override;
    bool HitTest(Host::Vector2 point) override;
    void Destroy() override;

    Host::TextMesh* Mesh() const;
    Host::GameObject* Object() const { return object_.Get(); }

private:
    Host::Handle<Host::GameObject> object_;
    std::shared_ptr<const TextNode::Description> description_;
};

}  // namespace Quillane::Player::Scene2DNodes
