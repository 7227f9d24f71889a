#pragma once

#include "host/Matrix4x4.h"
#include "scene/particles/UniformBatch.h"

namespace Quillane::Player::Particles {

// Where a particle renderer's draws go: the graphics, or a test's recorder.
class IParticleBatchTarget {
public:
    virtual ~IParticleBatchTarget() = default;
    // A frame's draws begin; the previous frame's are dropped.
    virtual void Begin() = 0;
    // One draw of the first quadCount quads of the batch mesh, reading batch, placed by
    // matrix (batch → world). The batch is refilled afterwards, so it is copied.
    virtual void Draw(int quadCount, const Host::Matrix4x4& matrix, const UniformBatch& batch) = 0;

protected:
    IParticleBatchTarget() = default;
    IParticleBatchTarget(const IParticleBatchTarget&) = default;
    IParticleBatchTarget& operator=(const IParticleBatchTarget&) = default;
};

}  // namespace Quillane::Player::Particles
