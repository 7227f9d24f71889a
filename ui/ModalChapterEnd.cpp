/*
 * Wires the end-of-chapter buttons to the window's callbacks and binds their labels to the text
 * table. Bind looks the parts up by name, and the other methods work on what it found.
 */
#include "ui/ModalChapterEnd.h"

#include "host/GameObject.h"
#include "host/ui/Label.h"

namespace Quillane::Player::UI {

void ModalChapterEnd::Bind() {
    _message = LabelNamed("Message");
    _restartFree = ObjectNamed("RestartFree");
    _restartTicket = ObjectNamed("RestartTicket");
    _continue = ObjectNamed("Continue");
    _dramaList = ObjectNamed("DramaList");
    OnButton("RestartFree", [this] { OnRestart(); });
    OnButton("RestartTicket", [this] { OnRestart(); });
    OnButton("Continue", [this] { OnContinue(); });
    OnButton("DramaList", [this] { OnDramaList(); });
}

// Exactly one restart button is active afterwards; before the first call both are as the template
// has them.
void ModalChapterEnd::SetFreeRestart(bool free) {
    if (_restartFree) _restartFree->SetActive(free);
    if (_restartTicket) _restartTicket->SetActive(!free);
}

void ModalChapterEnd::LocalizeButton(Host::GameObject* button) {
    if (!button) return;
    // Looks at direct children only: a "Text" label nested deeper stays untranslated.
    for (Host::GameObject* child : button->Children())
        if (child->Name() == "Text") BindLabel(child->GetComponent<Host::Label>());
}

void ModalChapterEnd::BindLabels() {
    BindLabel(_message);
    for (Host::GameObject* button : {_restartFree, _restartTicket, _continue, _dramaList})
        LocalizeButton(button);
}

}  // namespace Quillane::Player::UI
