#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/GameObject.h"
#include "host/Handle.h"
#include "scene/SceneLayer.h"
#include "scene/TransformNodeInstance.h"

namespace Quillane::Player {

// The top of every object tree: its layer transforms are the scene layers' "camera"
// objects, so placing and scaling this node moves the whole view. A layer's influence
// scales how far camera moves and zooms act on it (parallax).
class CameraNode final : public Scene2DNodes::TransformNodeInstance {
public:
    // layers: the module's layer list, which outlives the node.
    explicit CameraNode(const std::vector<std::unique_ptr<SceneLayer>>& layers);

    void Destroy() override;
    void ApplyScale() override;
    // The scene layer of that name supplies the parent; nullptr for a layer not in the list.
    Host::Transform* GetOrAdd(std::string_view layer) override;
    void ApplyPosition() override;

    // 1 unless set for that layer.
    float GetInfluence(std::string_view layer) const;
    // Nothing for a layer not in the list.
    void SetInfluence(std::string_view layer, float influence);
    // Undoes the previous shake, then offsets the named layers by (x, y) × their influence.
    void Shake(const std::vector<std::string>& layers, float x, float y);

private:
    struct LayerInfluence {
        Host::Handle<Host::GameObject> object;
        float influence = 1.0f;
    };

    const std::vector<std::unique_ptr<SceneLayer>>& sceneLayers_;
    std::vector<LayerInfluence> influences_;
    std::map<std::string, float, std::less<>> influenceByLayer_;
};

}  // namespace Quillane::Player
