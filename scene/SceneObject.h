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

    VariableTable variables;
    std::shared_ptr<Scene2DNodes::NodeDescription> description;
    // Higher draws in front.
    std::int32_t drawOrder = 0;
    // Where the last move left the object: the start of its next timed move.
    Placement moveOrigin;
    Host::Color colour = Host::Color::White();
    Host::Color baseColour = Host::Color::White();
    float saturation = 1.0f;
    float baseSaturation = 1.0f;
    // When not empty the object is clickable, and a tap on it jumps there.
    std::string nextId;
    std::unique_ptr<IObjectImposter> imposter;
    // The state's SetObjectVars commands that name this object.
    std::vector<std::shared_ptr<const Commands::Scene2D::SetObjectVars>> objectVariableCommands;
    // An update of this object threw and was logged; it is not logged again.
    bool updateFailureLogged = false;

private:
    std::string id_;
    std::shared_ptr<ObjectRootNode> root_;
};

}  // namespace Quillane::Player
