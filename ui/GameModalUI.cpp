/*
 * Makes the yes/no window from its template and fills it before opening it; if none can be made,
 * it returns null and neither callback will run.
 */
#include "ui/GameModalUI.h"

#include "ui/ModalConfirm.h"

namespace Quillane::Player::UI {

ModalConfirm* GameModalUI::ShowYesNoModal(std::string_view caption, std::string_view message,
                                          std::function<void()> onYes, std::function<void()> onNo) {
    ModalConfirm* window = Make<ModalConfirm>(_confirm);
    if (!window) return nullptr;
    window->SetCaption(caption);
    window->SetMessage(message);
    // One result callback serves both answers, and an empty onYes or onNo is skipped.
    window->onResult = [onYes = std::move(onYes), onNo = std::move(onNo)](bool yes) {
        if (yes && onYes) onYes();
        if (!yes && onNo) onNo();
    };
    OpenModal(window);
    return window;
}

}  // namespace Quillane::Player::UI
