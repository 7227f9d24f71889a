/*
 * Maps a blend mode to the shader keyword and blend integers its material needs, for one pass or
 * two. ImageNode::Create looks up the row and applies each pass to a material of its own.
 */
#include "scene/ImageBlendTable.h"

#include <array>
#include <cstddef>

namespace Quillane::Player::Scene2DNodes {

void ImageBlendPass::ApplyTo(Host::Material& material) const {
    // Other keywords are not switched off, so this expects a material without an earlier blend
    // keyword.
    if (!keyword.empty()) material.EnableKeyword(keyword);
    material.SetInt("_SrcBlend", src);
    material.SetInt("_DstBlend", dst);
    material.SetInt("_BlendOp", operation);
}

const ImageBlendRow* FindImageBlendRow(BlendMode mode) {
    // Indexed by the mode's number. Screen borrows Multiply's keyword (S·a) with its own
    // factors: S + D·(1 − S).
    static const std::array<ImageBlendRow, 14> rows{{
        {{"", 5, 10, 0}, std::nullopt},
        {{"BLEND_DARKEN", 1, 1, 3}, std::nullopt},
        {{"BLEND_MULTIPLY", 2, 10, 0}, std::nullopt},
        {{"BLEND_COLOR_BURN", 1, 6, 0}, std::nullopt},
        {{"BLEND_LINEAR_BURN", 1, 1, 0}, std::nullopt},
        {{"BLEND_LIGHTEN", 1, 1, 4}, std::nullopt},
        {{"BLEND_MULTIPLY", 1, 6, 0}, std::nullopt},
        {{"BLEND_COLOR_DODGE", 2, 0, 0}, std::nullopt},
        {{"", 5, 1, 0}, std::nullopt},
        {{"BLEND_OVERLAY", 2, 2, 0}, ImageBlendPass{"BLEND_OVERLAY2", 2, 0, 0}},
        {{"BLEND_SOFT_LIGHT", 2, 2, 0}, ImageBlendPass{"BLEND_SOFT_LIGHT2", 2, 0, 0}},
        {{"BLEND_HARD_LIGHT", 1, 1, 0}, ImageBlendPass{"BLEND_HARD_LIGHT2", 2, 0, 0}},
        {{"BLEND_VIVID_LIGHT", 2, 0, 0}, ImageBlendPass{"BLEND_VIVID_LIGHT2", 1, 6, 0}},
        {{"BLEND_LINEAR_LIGHT", 1, 1, 0}, ImageBlendPass{"BLEND_LINEAR_LIGHT2", 1, 1, 2}},
    }};
    const auto index = static_cast<std::int32_t>(mode);
    // With 14 rows, 0 to 13 pass, while -1 and 14 give null. The row order must match the numbers
    // of BlendMode.
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return nullptr;
    // The table is static, so the pointer stays valid after the call and callers do not own it.
    return &rows[static_cast<std::size_t>(index)];
}

}  // namespace Quillane::Player::Scene2DNodes
