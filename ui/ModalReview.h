#pragma once

#include "ui/ModalWindow.h"

#include <functional>
#include <vector>

namespace Quillane::Host {
class Toggle;
}

namespace Quillane::Player::UI {

// A star rating: "Caption", "Message", the toggles "Star0".."Star4", "OK" ("OKText",
// answers the stars lit) and "Cancel" ("CancelText"; like the back key, answers 0).
// Tapping the k-th star lights stars 0..k.
class ModalReview : public ModalWindow {
public:
    Host::Label* _caption = nullptr;
    Host::Label* _message = nullptr;
    Host::Label* _submitText = nullptr;
    Host::Label* _cancelText = nullptr;
    std::vector<Host::Toggle*> _stars;
    std::function<void(int)> onResult;

    void OnStar(int idx);
    int StarsOn() const;
    void OnOK();
    void Back() override;

protected:
    void Bind() override;
    void Start() override;
    void BindLabels() override {
        BindLabel(_caption);
        BindLabel(_message);
        BindLabel(_submitText);
        BindLabel(_cancelText);
    }
};

}  // namespace Quillane::Player::UI
