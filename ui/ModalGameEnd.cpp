/*
 * Wires the end-of-story buttons to their callbacks, each found by name in Bind.
 */
#include "ui/ModalGameEnd.h"

#include "host/GameObject.h"
#include "ui/ModalChapterEnd.h"

namespace Quillane::Player::UI {

void ModalGameEnd::Bind() {
    _message = LabelNamed("Message");
    _restartChapter = ObjectNamed("RestartChapter");
    _restartEpisode = ObjectNamed("RestartEpisode");
    _dramaList = ObjectNamed("DramaList");
    OnButton("RestartChapter", [this] { OnRestartChapter(); });
    OnButton("RestartEpisode", [this] { OnRestartEpisode(); });
    OnButton("DramaList", [this] { OnDramaList(); });
}

void ModalGameEnd::BindLabels() {
    BindLabel(_message);
    // Reuses the chapter window's helper, so these buttons too need their "Text" label as a direct
    // child.
    for (Host::GameObject* button : {_restartChapter, _restartEpisode, _dramaList})
        ModalChapterEnd::LocalizeButton(button);
}

}  // namespace Quillane::Player::UI
