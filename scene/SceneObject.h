#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host/Color.h"
#include "runtime/ScriptVariables.h"
#include "runtime/commands/Scene2DCommands.h"
#include "scene/IObjectImposter.h"
#include "scene/NodeDescription.h"
#include "scene/ObjectRootNode.h"
#include "scene/Placement.h"
#include "scene/Tint.h"

namespace Quillane::Player {

class CameraNode;

// One object of the scene, addressed by its object id: a tree of nodes under its root,
// the description the tree was built from, and what the object commands drive (draw
// order, colours, variables, the tap target). Positions are canvas units in the camera
// node's space.
class SceneObject {
public:
    // The root "Object<id>" becomes a child of the camera node.
    SceneObject(std::string objectId, CameraNode& cameraNode);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    const std::string& Id() const { return id_; }
    ObjectRootNode& Root() const { return *root_; }
    const std::shared_ptr<ObjectRootNode>& SharedRoot() const { return root_; }

    bool IsShown() const { return root_->IsVisible(); }
    void SetShown(bool visible) { root_->Show(visible); }
    // The root's depth, and the imposter's with it.
    void SetZ(float z);
    void Update(float dt) { root_->Update(dt); }
    // The tree and the imposter go; a later build makes a new tree under the same root.
    void Destroy();

    // Higher draws in front; the scene's UpdateDrawOrder ranks it and BringToFront raises it.
    std::int32_t DrawOrder() const { return drawOrder_; }
    // Changed through the scene's TintObject and TintObjectStep, which apply it.
    const Tint& GetTint() const { return tint_; }

    VariableTable variables;
    std::shared_ptr<Scene2DNodes::NodeDescription> description;
    // Where the last move left the object: the start of its next timed move.
    Placement moveOrigin;
    // When not empty the object is clickable, and a tap on it jumps there.
    std::string nextId;
    std::unique_ptr<IObjectImposter> imposter;
    // The state's SetObjectVars commands that name this object.
    std::vector<std::shared_ptr<const Commands::Scene2D::SetObjectVars>> objectVariableCommands;
    // An update of this object threw and was logged; it is not logged again.
    bool updateFailureLogged = false;

private:
    friend class Scene2D;

    std::string id_;
    std::shared_ptr<ObjectRootNode> root_;
    std::int32_t drawOrder_ = 0;
    Tint tint_;
};

}  // namespace Quillane::Player
