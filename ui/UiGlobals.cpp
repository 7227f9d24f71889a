/*
 * Reaches the UI state held by the current context and sets the template directory when that state
 * is made.
 */
#include "ui/UiGlobals.h"

#include "host/Context.h"
#include "host/ui/UiTemplate.h"
#include "ui/LoadingModalUI.h"
#include "ui/LoadingUI.h"

namespace Quillane::Player::UI {

UiGlobals::UiGlobals() {
    templates.directory = QUILLANE_UI_TEMPLATE_DIR;
}

// Defined here, where the loading and template types are complete.
UiGlobals::~UiGlobals() = default;

UiGlobals& UiGlobals::Current() {
    return Host::Context::Current().Get<UiGlobals>();
}

UiGlobals* UiGlobals::Find() {
    return Host::Context::Current().Find<UiGlobals>();
}

}  // namespace Quillane::Player::UI
