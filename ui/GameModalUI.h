#pragma once

#include "ui/ModalUI.h"

namespace Quillane::Player::UI {

class ModalConfirm;

// The story screen's windows: messages and yes/no questions.
class GameModalUI : public ModalUI {
public:
    std::shared_ptr<const Host::UiTemplate> _confirm;

    ModalConfirm* ShowYesNoModal(std::string_view caption, std::string_view message,
                                 std::function<void()> onYes, std::function<void()> onNo);
};

}  // namespace Quillane::Player::UI
