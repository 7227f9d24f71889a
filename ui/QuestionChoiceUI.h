#pragma once

#include "host/Component.h"
#include "ui/BoundComponent.h"

#include <functional>
#include <string_view>

namespace Quillane::Host {
class Label;
}

namespace Quillane::Player::UI {

// One choice button: its text ("Text") and, on the premium template, its price ("Price").
class QuestionChoiceUI : public BoundComponent {
public:
    Host::Label* _choiceText = nullptr;
    Host::Label* _priceText = nullptr;
    std::function<void()> onChosen;

    void SetText(std::string_view text);
    void OnClick() {
        if (onChosen) onChosen();
    }

protected:
    void Bind() override;
};

}  // namespace Quillane::Player::UI
