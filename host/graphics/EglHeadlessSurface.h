#pragma once

#include "host/graphics/GlSurface.h"

namespace Quillane::Host {

// An OpenGL ES 3 context without any display, on Mesa's surfaceless platform (llvmpipe
// on machines without a GPU). Throws GraphicsError, saying which step failed, when EGL
// cannot give one.
class EglHeadlessSurface final : public GlSurface {
public:
    EglHeadlessSurface();
    ~EglHeadlessSurface() override;
    EglHeadlessSurface(const EglHeadlessSurface&) = delete;
    EglHeadlessSurface& operator=(const EglHeadlessSurface&) = delete;

    bool HasWindow() const override { return false; }
    void Swap() override {}

private:
    void Release();

    void* display_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace Quillane::Host
