/*
 * Builds the one type registry that covers both story and scene records. The first call to
 * SceneRecords fills it, and later calls return the same object.
 */
#include "scene/SceneRecords.h"

#include "runtime/RuntimeRecords.h"
#include "scene/AnchorNode.h"
#include "scene/AnimationNode.h"
#include "scene/BreathNode.h"
#include "scene/CameraAlphaNode.h"
#include "scene/ImageNode.h"
#include "scene/ImageScrollNode.h"
#include "scene/LayerDescription.h"
#include "scene/NodeDescription.h"
#include "scene/Scene2DData.h"
#include "scene/SequenceNode.h"
#include "scene/TextNode.h"
#include "scene/TransformNode.h"
#include "scene/VariantsNode.h"
#include "scene/VideoNode.h"
#include "scene/dragonbones/DragonBonesRecords.h"
#include "scene/particles/ParticlesNode.h"
#include "scene/spine/SpineRecords.h"

namespace Quillane::Player {
namespace {

TypeRegistry BuildSceneRecords() {
    // Starting from the runtime's records lets a single registry serve commands and scene data
    // alike.
    TypeRegistry registry = RuntimeRecords();
    registry.Add<Drama::Scene2DData>();
    registry.Add<LayerDescription>();

    using namespace Scene2DNodes;
    // A new node kind needs its description added in this function, as nothing here finds types by
    // itself.
    registry.Add<NodeDescription>();
    registry.Add<TransformNode::Description>();
    registry.Add<AnchorNode::Description>();
    registry.Add<VariantsNode::Description>();
    registry.Add<AnimationNode::Description>();
    registry.Add<ImageNode::Description>();
    registry.Add<ImageScrollNode::Description>();
    registry.Add<SequenceNode::Description>();
    registry.Add<SequenceNode::Frame>();
    registry.Add<VideoNode::Description>();
    registry.Add<TextNode::Description>();
    registry.Add<Legacy::BreathNode::Description>();
    registry.Add<Legacy::CameraAlphaNode::Description>();
    // These two helpers take the registry and add the records of their own node families.
    AddDragonBonesRecords(registry);
    AddSpineRecords(registry);
    registry.Add<ParticlesNode::Description>();
    return registry;
}

}  // namespace

const TypeRegistry& SceneRecords() {
    // A function-local static is initialised once, even with several threads calling, and the
    // reference stays valid until static destruction.
    static const TypeRegistry registry = BuildSceneRecords();
    return registry;
}

}  // namespace Quillane::Player
