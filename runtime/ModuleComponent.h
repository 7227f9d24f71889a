#pragma once

#include "host/Component.h"
#include "runtime/Module.h"

namespace Quillane::Player {

// A story module that lives on an engine object: it joins the engine's registry each time
// it is enabled and leaves it each time it is disabled, under its own runtime class. Its
// SetActive shows or hides its object, so a module lives on an object of its own, not on
// the engine's.
class ModuleComponent : public Host::Component, public Module {
public:
    explicit ModuleComponent(int order = 0) : order_(order) {}

    void SetActive(bool active) override;

    int Order() const { return order_; }

protected:
    // Subclasses that override these call them too.
    void OnEnable() override;
    void OnDisable() override;
    // Leaves the registry even while it is frozen, so it never lists a destroyed module.
    void OnDestroy() override;

private:
    int order_;
};

}  // namespace Quillane::Player
