#pragma once

#include "host/Vector.h"
#include "host/graphics/Texture.h"

#include <memory>

namespace Quillane::Host {

// A rectangle of a texture (in texture pixels, from the bottom left) drawn as a quad of
// rect / pixelsPerUnit scene units, placed so that the pivot (0..1 across the rectangle)
// sits at the object's origin.
struct Sprite {
    std::shared_ptr<Texture> texture;
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    // The whole texture.
    static Sprite Whole(std::shared_ptr<Texture> texture, Vector2 pivot, float pixelsPerUnit) {
        const float w = texture ? static_cast<float>(texture->Width()) : 0.0f;
        const float h = texture ? static_cast<float>(texture->Height()) : 0.0f;
        return {std::move(texture), 0, 0, w, h, pivot, pixelsPerUnit};
    }
};

}  // namespace Quillane::Host
