/*
 * Places the active children that have a UiRect in rows of equal cells, left to right and top
 * down, and can first set its own height to fit them.
 */
#include "host/ui/GridLayout.h"

#include "host/GameObject.h"

#include <algorithm>
#include <cmath>

namespace Quillane::Host {

// The result is at least 1, since Arrange divides by it. With cells of 100, spacing 10 and a width
// of 320, (320 + 10) / 110 gives 3 columns.
int GridLayout::ColumnsFor(float innerWidth) const {
    if (columns > 0) return columns;
    const float step = cellSize.x + spacing.x;
    if (step <= 0) return 1;
    // A row of n cells takes n·cell + (n-1)·spacing.
    return std::max(1, static_cast<int>(std::floor((innerWidth + spacing.x) / step)));
}

void GridLayout::Arrange(UiRect& rect) {
    int count = 0;
    for (GameObject* child : Object().Children())
        if (child->ActiveSelf() && child->GetComponent<UiRect>()) ++count;
    const int perRow = ColumnsFor(rect.Width() - paddingLeft - paddingRight);
    // Rounds up: 7 children at 3 per row make 3 rows, and no children make 0.
    const int rows = (count + perRow - 1) / perRow;
    if (fitHeight && rect.anchorMin.y == rect.anchorMax.y) {
        const float content = paddingTop + paddingBottom + static_cast<float>(rows) * cellSize.y +
                              static_cast<float>(std::max(rows - 1, 0)) * spacing.y;
        rect.SetSizeDelta({rect.SizeDelta().x, content});
    }
    const int used = std::min(count, perRow);
    const float rowWidth =
        static_cast<float>(used) * cellSize.x + static_cast<float>(std::max(used - 1, 0)) * spacing.x;
    const float inner = rect.Width() - paddingLeft - paddingRight;
    // The fullest row sets the left edge for all rows, so a short last row starts at the same
    // place.
    const float left = paddingLeft + std::max(inner - rowWidth, 0.0f) * childAlignment;
    int index = 0;
    for (GameObject* child : Object().Children()) {
        UiRect* childRect = child->ActiveSelf() ? child->GetComponent<UiRect>() : nullptr;
        if (!childRect) continue;
        const int row = index / perRow;
        const int column = index % perRow;
        ++index;
        const float x = left + static_cast<float>(column) * (cellSize.x + spacing.x);
        const float y = -paddingTop - static_cast<float>(row) * (cellSize.y + spacing.y);
        // Anchored to the parent's top left corner, so rows further down have more negative y.
        childRect->anchorMin = {0, 1};
        childRect->anchorMax = {0, 1};
        childRect->offsetMin = {x, y - cellSize.y};
        childRect->offsetMax = {x + cellSize.x, y};
    }
}

}  // namespace Quillane::Host
