/*
 * Stacks child rectangles in two passes: the first adds up the content height, the second pins
 * each child to the top edge and walks downwards. Both passes skip inactive children and those
 * without a UiRect.
 */
#include "host/ui/VerticalLayout.h"

#include "host/GameObject.h"

namespace Quillane::Host {

void VerticalLayout::Arrange(UiRect& rect) {
    float content = paddingTop + paddingBottom;
    int count = 0;
    for (GameObject* child : Object().Children()) {
        UiRect* childRect = child->ActiveSelf() ? child->GetComponent<UiRect>() : nullptr;
        if (!childRect) continue;
        // Paddings of 10 and 10, children of 30 and 50 and a spacing of 5 make 105.
        content += childRect->SizeDelta().y + (count > 0 ? spacing : 0);
        ++count;
    }
    // With the vertical anchors apart, the size delta is not the height, so the group is left
    // alone.
    if (fitHeight && rect.anchorMin.y == rect.anchorMax.y) {
        const Vector2 size = rect.SizeDelta();
        rect.SetSizeDelta({size.x, content});
    }
    // Offsets run down from the top edge, hence negative: height 300, content 105, top padding 10
    // and alignment 0.5 start at -107.5.
    float y = -paddingTop - (rect.Height() - content) * childAlignment;
    // Height() is still that of the last layout, so the slack computed from it is dropped when
    // fitting.
    if (fitHeight) y = -paddingTop;
    for (GameObject* child : Object().Children()) {
        UiRect* childRect = child->ActiveSelf() ? child->GetComponent<UiRect>() : nullptr;
        if (!childRect) continue;
        const float height = childRect->SizeDelta().y;
        childRect->anchorMin = {0, 1};
        childRect->anchorMax = {1, 1};
        childRect->offsetMin = {paddingLeft, y - height};
        childRect->offsetMax = {-paddingRight, y};
        y -= height + spacing;
    }
}

}  // namespace Quillane::Host
