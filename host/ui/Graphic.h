#pragma once

#include "host/Color.h"
#include "host/Component.h"
#include "host/ui/UiGeometry.h"
#include "host/ui/UiRect.h"

namespace Quillane::Host {

// Something a canvas draws on a widget object: it adds its quads for the frame. A
// graphic that is a raycast target also takes the pointer (a window's backdrop blocks
// taps to what is under it); by default it does not, so a text box's background never
// keeps a tap from the story.
class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = false;

    void SetColor(Color c) { color = c; }
    Color GetColor() const { return color; }

    // pixelScale: screen pixels per canvas unit, for text rastered at its drawn size.
    virtual void Populate(UiGeometry& geometry, const UiRect& rect, float pixelScale) = 0;
};

}  // namespace Quillane::Host
