#pragma once

#include "host/ui/LayoutGroup.h"

namespace Quillane::Host {

// Stacks the active children from the top down, each at its own height and the group's
// inner width, spacing apart. With fitHeight the group's height follows its content
// (kept about its pivot); childAlignment places the stack when it is shorter than the
// group (0 top, 0.5 middle, 1 bottom).
class VerticalLayout : public LayoutGroup {
public:
    float spacing = 0;
    float paddingLeft = 0;
    float paddingRight = 0;
    float paddingTop = 0;
    float paddingBottom = 0;
    float childAlignment = 0;
    bool fitHeight = false;

    void Arrange(UiRect& rect) override;
};

}  // namespace Quillane::Host
