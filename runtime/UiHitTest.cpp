/*
 * Stores the installed hit test as a bare pointer in the current RuntimeGlobals; installing
 * replaces the previous one.
 */
#include "runtime/UiHitTest.h"

#include "runtime/RuntimeGlobals.h"

namespace Quillane::Player {

const UiHitTest* UiHitTest::Current() {
    return RuntimeGlobals::Current().hitTest;
}

void UiHitTest::Install(const UiHitTest* hitTest) {
    RuntimeGlobals::Current().hitTest = hitTest;
}

}  // namespace Quillane::Player
