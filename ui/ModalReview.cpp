/*
 * Collects a star rating and answers with the number of lit toggles. The toggles themselves hold
 * the rating, and OnStar keeps the lit ones a run from the first star.
 */
#include "ui/ModalReview.h"

#include "host/GameObject.h"
#include "host/ui/Label.h"
#include "host/ui/Toggle.h"

#include <string>

namespace Quillane::Player::UI {

void ModalReview::Bind() {
    _caption = LabelNamed("Caption");
    _message = LabelNamed("Message");
    _submitText = LabelNamed("OKText");
    _cancelText = LabelNamed("CancelText");
    for (int i = 0;; ++i) {
        Host::GameObject* star = ObjectNamed("Star" + std::to_string(i));
        Host::Toggle* toggle = star ? star->GetComponent<Host::Toggle>() : nullptr;
        // The first missing number ends the search, so the stars must be numbered from 0 without a
        // gap.
        if (!toggle) break;
        _stars.push_back(toggle);
    }
    OnButton("OK", [this] { OnOK(); });
    OnButton("Cancel", [this] { Back(); });
}

void ModalReview::Start() {
    OnStar(-1);
    ModalWindow::Start();
}

void ModalReview::OnStar(int idx) {
    // Listeners come off first so that SetIsOn cannot re-enter OnStar.
    for (Host::Toggle* star : _stars) star->onValueChanged.Clear();
    // The cast keeps the comparison signed: idx -1 lights none, idx 2 lights stars 0 to 2, and
    // StarsOn then gives 3.
    for (std::size_t i = 0; i < _stars.size(); ++i) _stars[i]->SetIsOn(static_cast<int>(i) <= idx);
    for (std::size_t i = 0; i < _stars.size(); ++i)
        _stars[i]->onValueChanged.Add([this, i](bool) { OnStar(static_cast<int>(i)); });
}

int ModalReview::StarsOn() const {
    int on = 0;
    for (const Host::Toggle* star : _stars) on += star->IsOn() ? 1 : 0;
    return on;
}

void ModalReview::OnOK() {
    Close();
    if (onResult) onResult(StarsOn());
}

void ModalReview::Back() {
    Close();
    if (onResult) onResult(0);
}

}  // namespace Quillane::Player::UI
