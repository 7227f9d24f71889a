#pragma once

namespace Quillane::Host {

// Where a GL ES context lives: a headless EGL context or an SDL window. The device
// makes it current once and swaps through it.
class GlSurface {
public:
    virtual ~GlSurface() = default;
    virtual bool HasWindow() const = 0;
    virtual void Swap() = 0;
};

}  // namespace Quillane::Host
