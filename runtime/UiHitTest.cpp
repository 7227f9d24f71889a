#include "runtime/UiHitTest.h"

#include "host/Context.h"

namespace Quillane::Player {
namespace {

struct InstalledHitTest {
    const UiHitTest* hitTest = nullptr;
};

}  // namespace

const UiHitTest* UiHitTest::Current() {
    const InstalledHitTest* slot = Host::Context::Current().Find<InstalledHitTest>();
    return slot ? slot->hitTest : nullptr;
}

void UiHitTest::Install(const UiHitTest* hitTest) {
    Host::Context::Current().Get<InstalledHitTest>().hitTest = hitTest;
}

}  // namespace Quillane::Player
