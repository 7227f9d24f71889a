#pragma once

#include "host/graphics/Texture.h"
#include "host/ui/Graphic.h"

#include <memory>

namespace Quillane::Host {

// A picture over the widget's rectangle (white without one), tinted by the colour.
// preserveAspect fits the whole picture inside the rectangle, centred. uv picks a part of
// the texture (a raw image's rectangle).
class Image : public Graphic {
public:
    void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }

    bool preserveAspect = false;
    Rect uv{0, 0, 1, 1};

    void Populate(UiGeometry& geometry, const UiRect& rect, float pixelScale) override;

private:
    std::shared_ptr<Texture> texture_;
};

}  // namespace Quillane::Host
