#pragma once

#include "ui/ModalUI.h"

#include <optional>
#include <vector>

namespace Quillane::Player::UI {

class ModalList;

// The loading layer's windows: messages and a chooser the reader cannot close.
class LoadingModalUI : public ModalUI {
public:
    std::shared_ptr<const Host::UiTemplate> _list;

    ModalList* ShowList(std::string_view message, std::vector<std::string> options,
                        std::function<void(std::optional<std::string>)> onResult);
};

}  // namespace Quillane::Player::UI
