/*
 * Opens a chooser window that reports through onResult; if none can be made, it returns null and
 * onResult will not run.
 */
#include "ui/LoadingModalUI.h"

#include "ui/ModalList.h"

namespace Quillane::Player::UI {

ModalList* LoadingModalUI::ShowList(std::string_view message, std::vector<std::string> options,
                                    std::function<void(std::optional<std::string>)> onResult) {
    ModalList* window = Make<ModalList>(_list);
    if (!window) return nullptr;
    window->SetMessage(message);
    window->SetOptions(std::move(options));
    window->SetClosable(false);
    window->onResult = std::move(onResult);
    // Opened last, with its message, options and callback already in place.
    OpenModal(window);
    return window;
}

}  // namespace Quillane::Player::UI
