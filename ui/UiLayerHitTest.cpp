#include "ui/UiLayerHitTest.h"

#include "host/Context.h"
#include "host/ui/UiInputRouter.h"

namespace Quillane::Player::UI {

bool UiLayerHitTest::IsPointerOverUIObject(const Host::Input& input) const {
    return Host::UiInputRouter::Current().IsPointerOverUi({input.PointerX(), input.PointerY()});
}

const UiLayerHitTest& UiLayerHitTest::Instance() {
    return Host::Context::Current().Get<UiLayerHitTest>();
}

}  // namespace Quillane::Player::UI
