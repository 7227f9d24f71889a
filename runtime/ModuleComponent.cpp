/*
 * Ties a module's listing in the current registry to its component's enable, disable and destroy
 * calls.
 */
#include "runtime/ModuleComponent.h"

#include <typeinfo>

#include "host/GameObject.h"
#include "runtime/ModuleRegistry.h"

namespace Quillane::Player {

void ModuleComponent::SetActive(bool active) {
    Object().SetActive(active);
}

void ModuleComponent::OnEnable() {
    // typeid(*this) gives the most derived class; without replace, a listed module of that class
    // stays and this one is left out.
    ModuleRegistry::Current().Register(*this, typeid(*this), false, order_);
}

void ModuleComponent::OnDisable() {
    ModuleRegistry::Current().Unregister(*this);
}

void ModuleComponent::OnDestroy() {
    ModuleRegistry::Current().Forget(*this);
}

}  // namespace Quillane::Player
