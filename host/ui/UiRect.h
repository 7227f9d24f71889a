#pragma once

#include "host/Component.h"
#include "host/Vector.h"

namespace Quillane::Host {

// A rectangle in canvas units (y up), as left, bottom, right, top.
struct Rect {
    float x0 = 0;
    float y0 = 0;
    float x1 = 0;
    float y1 = 0;

    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
    bool Contains(Vector2 p) const { return p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The layout of one widget object: its edges are the parent's rectangle at the anchors
// (0..1 across it) moved by the offsets; scale shrinks or grows it (and everything below
// it) about the pivot. The canvas lays the tree out each frame; Bounds is then the
// rectangle on the canvas.
class UiRect : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 offsetMin{-50, -50};
    Vector2 offsetMax{50, 50};
    Vector2 scale{1, 1};

    // The size it has when the anchors meet (offsetMax - offsetMin), kept around the pivot.
    Vector2 SizeDelta() const { return {offsetMax.x - offsetMin.x, offsetMax.y - offsetMin.y}; }
    void SetSizeDelta(Vector2 size);
    // Where the pivot sits against the anchors' pivot point.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // Fills the parent.
    void Stretch();

    // The last layout: the rectangle in the parent's space (unscaled) and on the canvas.
    const Rect& LocalRect() const { return local_; }
    const Rect& Bounds() const { return bounds_; }
    float Width() const { return local_.Width(); }
    float Height() const { return local_.Height(); }
    // The canvas units one unit of this rectangle covers.
    float CanvasScale() const { return canvasScale_; }

    // Lays this rectangle out inside parent (its local rectangle, and the mapping of the
    // parent's space to the canvas).
    void Layout(const Rect& parentLocal, const Rect& parentBounds, float parentScale);
    // A point of this rectangle's space on the canvas.
    Vector2 ToCanvas(Vector2 local) const;

private:
    Rect local_;
    Rect bounds_;
    float canvasScale_ = 1;
};

}  // namespace Quillane::Host
