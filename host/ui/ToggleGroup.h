#pragma once

#include "host/Component.h"
#include "host/Handle.h"

#include <vector>

namespace Quillane::Host {

class Toggle;

// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    void Add(Toggle& toggle);
    void Remove(Toggle& toggle);
    // Turns the others off, telling their listeners.
    void TurnedOn(Toggle& toggle);
    const std::vector<Handle<Toggle>>& Toggles() const { return toggles_; }

private:
    std::vector<Handle<Toggle>> toggles_;
};

}  // namespace Quillane::Host
