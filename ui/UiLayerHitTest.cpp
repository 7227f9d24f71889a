/*
 * Passes the pointer's position to the current input router and returns its answer; the shared
 * instance lives in the context's globals.
 */
#include "ui/UiLayerHitTest.h"

#include "host/ui/UiInputRouter.h"
#include "ui/UiGlobals.h"

namespace Quillane::Player::UI {

bool UiLayerHitTest::IsPointerOverUIObject(const Host::Input& input) const {
    return Host::UiInputRouter::Current().IsPointerOverUi({input.PointerX(), input.PointerY()});
}

const UiLayerHitTest& UiLayerHitTest::Instance() {
    return UiGlobals::Current().hitTest;
}

}  // namespace Quillane::Player::UI
