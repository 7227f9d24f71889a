#include "host/ui/Image.h"

namespace Quillane::Host {

void Image::Populate(UiGeometry& geometry, const UiRect& rect, float) {
    Rect area = rect.Bounds();
    if (preserveAspect && texture_ && texture_->Width() > 0 && texture_->Height() > 0 && area.Height() > 0) {
        const float picture = static_cast<float>(texture_->Width()) / static_cast<float>(texture_->Height());
        const float box = area.Width() / area.Height();
        if (picture > box) {
            const float h = area.Width() / picture;
            area.y0 += (area.Height() - h) / 2;
            area.y1 = area.y0 + h;
        } else {
            const float w = area.Height() * picture;
            area.x0 += (area.Width() - w) / 2;
            area.x1 = area.x0 + w;
        }
    }
    geometry.AddQuad(area, uv.x0, uv.y0, uv.x1, uv.y1, color, texture_);
}

}  // namespace Quillane::Host
