#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/graphics/Shader.h"
#include "scene/NodeDescription.h"
#include "scene/NodeFactoryComponent.h"

namespace Quillane::Player::Scene2DNodes {

// The DragonBones kind: one armature of a DragonBones character on one scene layer.
class DragonbonesNode final : public NodeFactoryComponent<DragonbonesNode> {
public:
    // The grab rectangle of a draggable bone, its centre relative to the bone.
    class Area : public Record {
        QUILLANE_RECORD()

    public:
        float x = 0.0f;
        float y = 0.0f;
        float w = 0.0f;
        float h = 0.0f;
    };

    // A bone the reader can pull, with its limits and spring.
    class Interaction : public Record {
        QUILLANE_RECORD()

    public:
        std::string bone;
        float limitX = 0.0f;
        float limitY = 0.0f;
        // Degrees.
        float limitR = 0.0f;
        float wobbleFactor = 0.91f;
        float wobbleSpeed = 0.06f;
        float weight = 1.0f;
        float interactRadius = 0.0f;
        std::shared_ptr<Area> interactArea;
        bool drawBorder = false;
    };

    class Description : public NodeDescription {
        QUILLANE_RECORD()

    public:
        std::string path;
        // None, or a first empty entry: the one atlas named after path.
        std::vector<std::string> atlasPaths;
        // Empty takes the data's first armature.
        std::string armature;
        std::string layer;
        std::string animation;
        std::vector<std::shared_ptr<Interaction>> interaction;
    };

    // How many recently shown characters stay loaded into the next states.
    static constexpr int ResourceLimit = 3;

    DescriptionSpan GetChildren(const NodeDescription& description, const VariableTable& variables) override;
    void Preload(IResourceRegistry& registry, const NodeDescription& description) override;
    // nullptr when the layer, the data or the armature is missing; nothing stays
    // registered with the runtime either way.
    Node* Create(IResourceGetter& resources, const std::shared_ptr<NodeDescription>& description,
                 TransformNodeInstance& parent) override;

    // The atlas materials' shader; none takes our "Skeleton" shader.
    std::shared_ptr<Host::Shader> _shader;
};

}  // namespace Quillane::Player::Scene2DNodes
