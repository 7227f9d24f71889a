#pragma once

#include <cstdint>

#include "host/Handle.h"
#include "scene/NodeFactoryRegistry.h"
#include "scene/NodeIdTable.h"
#include "scene/RenderTextureUtil.h"
#include "scene/dragonbones/DragonBonesCaches.h"
#include "scene/particles/ParticleRandom.h"

namespace Quillane::Player {

class Scene2D;

// What the scene keeps process-wide, in the current context: the device figures of its
// temporary textures, the particles' generator, the parsed DragonBones documents, the node
// id table, the factories, the canvas size in canvas units and the module instance.
//
// The Spine atlas shader and the DragonBones factory keep slots of their own: they hold
// device objects (shader, materials, textures), which must go before the graphics device,
// and their own slots are made on first use, after it; these globals are made by the
// first node, which may come before the device, and would release them after it.
struct Scene2DGlobals {
    RenderTextureSettings renderTextures;
    Particles::ParticleRandom particleRandom;
    Scene2DNodes::DragonBonesCaches dragonBonesCaches;
    NodeIdTable ids;
    NodeFactoryRegistry factories;
    std::int32_t canvasWidth = 0;
    std::int32_t canvasHeight = 0;
    Host::Handle<Scene2D> instance;

    static Scene2DGlobals& Current();
};

}  // namespace Quillane::Player
