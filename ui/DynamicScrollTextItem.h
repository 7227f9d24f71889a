#pragma once

#include "host/Component.h"
#include "ui/BoundComponent.h"

namespace Quillane::Host {
class Label;
}

namespace Quillane::Player::UI {

class DynamicVScrollText;

// One backlog row: its label shows one wrapped line.
class DynamicScrollTextItem : public BoundComponent {
public:
    Host::Label* label = nullptr;

    void UpdateItem(int index, const DynamicVScrollText& list);

protected:
    void Bind() override;
};

}  // namespace Quillane::Player::UI
