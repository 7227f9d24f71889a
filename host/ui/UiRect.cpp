/*
 * Computes a widget's rectangle from its anchors, offsets, pivot and scale. The setters rewrite
 * just the offsets; local_, bounds_ and canvasScale_ change when Layout runs, and ToCanvas relies
 * on that last result.
 */
#include "host/ui/UiRect.h"

namespace Quillane::Host {

// Growing from offsets -50..50 to a size of 200 with pivot 0.5 keeps position 0 and gives
// -100..100.
void UiRect::SetSizeDelta(Vector2 size) {
    const Vector2 position = AnchoredPosition();
    offsetMin = {position.x - size.x * pivot.x, position.y - size.y * pivot.y};
    offsetMax = {position.x + size.x * (1 - pivot.x), position.y + size.y * (1 - pivot.y)};
}

Vector2 UiRect::AnchoredPosition() const {
    return {offsetMin.x + (offsetMax.x - offsetMin.x) * pivot.x,
            offsetMin.y + (offsetMax.y - offsetMin.y) * pivot.y};
}

void UiRect::SetAnchoredPosition(Vector2 position) {
    // Taken before either offset changes, because AnchoredPosition reads both.
    const Vector2 move{position.x - AnchoredPosition().x, position.y - AnchoredPosition().y};
    offsetMin = {offsetMin.x + move.x, offsetMin.y + move.y};
    offsetMax = {offsetMax.x + move.x, offsetMax.y + move.y};
}

void UiRect::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    offsetMin = {0, 0};
    offsetMax = {0, 0};
}

void UiRect::Layout(const Rect& parentLocal, const Rect& parentBounds, float parentScale) {
    const float w = parentLocal.Width();
    const float h = parentLocal.Height();
    // Our local space is the parent's, with its lower left corner at the origin.
    local_.x0 = w * anchorMin.x + offsetMin.x;
    local_.y0 = h * anchorMin.y + offsetMin.y;
    local_.x1 = w * anchorMax.x + offsetMax.x;
    local_.y1 = h * anchorMax.y + offsetMax.y;
    // The pivot is the point that scaling leaves in place: a local 350..450 with pivot 0.5 and
    // scale 0.5, in an unscaled parent at 0, becomes 375..425 on the canvas.
    const float px = local_.x0 + local_.Width() * pivot.x;
    const float py = local_.y0 + local_.Height() * pivot.y;
    const float pivotX = parentBounds.x0 + px * parentScale;
    const float pivotY = parentBounds.y0 + py * parentScale;
    const float sx = parentScale * scale.x;
    const float sy = parentScale * scale.y;
    bounds_.x0 = pivotX - (px - local_.x0) * sx;
    bounds_.x1 = pivotX + (local_.x1 - px) * sx;
    bounds_.y0 = pivotY - (py - local_.y0) * sy;
    bounds_.y1 = pivotY + (local_.y1 - py) * sy;
    canvasScale_ = sx;
}

Vector2 UiRect::ToCanvas(Vector2 local) const {
    // canvasScale_ holds the horizontal scale, so the vertical one is recovered from the heights;
    // a rectangle of no height falls back to canvasScale_.
    const float sy = local_.Height() != 0 ? bounds_.Height() / local_.Height() : canvasScale_;
    return {bounds_.x0 + local.x * canvasScale_, bounds_.y0 + local.y * sy};
}

}  // namespace Quillane::Host
