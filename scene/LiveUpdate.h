#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/Handle.h"
#include "scene/Node.h"
#include "scene/NodeDescription.h"

namespace Quillane::Player {

class ObjectRootNode;
class ResourceSet;
class Scene2D;
class SceneObject;

// Brings the scene's objects to a new description table without restarting the story.
// An object whose description changed only in the position or scale of groups and
// anchors is moved in place; any other changed object is rebuilt once the files of its
// new description (for every variant the state's variable commands can choose) have
// loaded into the state's resources, with playback paused meanwhile. Objects whose
// description is no longer in the table stay as they are.
//
// Updates run one after the other: one asked for while another loads waits for it, so
// the first one's end does not resume playback under the second. A rebuild after the
// load skips objects that have gone (or been made anew) since, and does nothing once
// the engine has moved on to another state's resources.
class LiveUpdate {
public:
    using Callback = std::function<void()>;

    // Takes over the scene's live update.
    static void Install(Scene2D& scene);

    explicit LiveUpdate(Scene2D& scene);
    void Run(Callback onFinish);

    // True when the change from old to new was applied to node in place (or there was
    // none), false when the object needs a rebuild.
    static bool PartialUpdate(Scene2DNodes::Node* node,
                              const std::shared_ptr<Scene2DNodes::NodeDescription>& old,
                              const std::shared_ptr<Scene2DNodes::NodeDescription>& updated);
    // Same concrete kind and the same stored content.
    static bool IsEqual(const Scene2DNodes::NodeDescription& a, const Scene2DNodes::NodeDescription& b);

private:
    struct Rebuild {
        std::string objectId;
        std::weak_ptr<ObjectRootNode> root;
        std::shared_ptr<Scene2DNodes::NodeDescription> description;
    };
    void Start(Callback onFinish);
    void RebuildAll(const std::vector<Rebuild>& rebuilds, const std::shared_ptr<ResourceSet>& resources);
    void Finish(bool wasPlaying, Callback onFinish);

    Host::Handle<Scene2D> scene_;
    bool running_ = false;
    std::deque<Callback> waiting_;
    // Checked by completions that may arrive after the scene is gone.
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
};

}  // namespace Quillane::Player
