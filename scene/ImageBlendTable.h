#pragma once

#include <optional>
#include <string_view>

#include "host/graphics/Material.h"
#include "scene/BlendMode.h"

namespace Quillane::Player::Scene2DNodes {

// The material set-up of each blend mode: a keyword that shapes the image shader's
// output and the engine blend codes ("_SrcBlend", "_DstBlend", "_BlendOp"), for one
// pass or, where one blend state cannot express the mode, two.
struct ImageBlendPass {
    std::string_view keyword;  // empty: none
    int src = 5;
    int dst = 10;
    int operation = 0;

    // Keyword on, then the three integers.
    void ApplyTo(Host::Material& material) const;
};

struct ImageBlendRow {
    ImageBlendPass first;
    std::optional<ImageBlendPass> second;
};

// The row of a mode; none for a value outside the table, which keeps the shader's
// defaults and draws one pass.
const ImageBlendRow* FindImageBlendRow(BlendMode mode);

}  // namespace Quillane::Player::Scene2DNodes
