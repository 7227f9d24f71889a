#pragma once

#include "host/Component.h"
#include "host/ui/UiRect.h"

namespace Quillane::Host {

// Places the active children of its object before they are laid out.
class LayoutGroup : public Component {
public:
    // rect is the group's own, already laid out.
    virtual void Arrange(UiRect& rect) = 0;
};

}  // namespace Quillane::Host
