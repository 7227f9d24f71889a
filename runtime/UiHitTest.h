#pragma once

#include "host/Input.h"

namespace Quillane::Player {

// Whether the pointer is over a widget of the UI, which then takes the tap instead of the
// story. The UI layer implements it and installs itself; without one nothing is over UI.
class UiHitTest {
public:
    virtual ~UiHitTest() = default;
    // The pointer, or a touch that began this frame, is over one of the UI's objects.
    virtual bool IsPointerOverUIObject(const Host::Input& input) const = 0;

    // The current context's hit test, or nullptr.
    static const UiHitTest* Current();
    // Not owned: the installer clears it (nullptr) before it goes.
    static void Install(const UiHitTest* hitTest);

protected:
    UiHitTest() = default;
    UiHitTest(const UiHitTest&) = default;
    UiHitTest& operator=(const UiHitTest&) = default;
};

}  // namespace Quillane::Player
