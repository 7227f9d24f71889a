#pragma once

#include "host/Vector.h"
#include "host/ui/LayoutGroup.h"

namespace Quillane::Host {

// Places the active children in cells of one size, row by row from the top left. columns
// fixes how many cells a row holds; 0 fits as many as the inner width takes (at least
// one). childAlignment places the rows across the group when they are narrower (0 left,
// 0.5 centre, 1 right). With fitHeight the group's height follows its rows (kept about
// its pivot), as a list of tiles that scrolls does.
class GridLayout : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    int columns = 0;
    float childAlignment = 0;
    bool fitHeight = false;

    // The cells a row holds at an inner width.
    int ColumnsFor(float innerWidth) const;
    void Arrange(UiRect& rect) override;
};

}  // namespace Quillane::Host
