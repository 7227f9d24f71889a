#pragma once

#include "runtime/UiHitTest.h"

namespace Quillane::Player::UI {

// The story's question "is the pointer over the UI?" answered by the widgets: only
// controls and raycast targets count, never a text box's background.
class UiLayerHitTest final : public UiHitTest {
public:
    bool IsPointerOverUIObject(const Host::Input& input) const override;
    // The context's one instance.
    static const UiLayerHitTest& Instance();
};

}  // namespace Quillane::Player::UI
