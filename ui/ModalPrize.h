#pragma once

#include "ui/ModalMessage.h"

namespace Quillane::Player::UI {

// A bonus won: a message window of its own template.
class ModalPrize : public ModalMessage {};

}  // namespace Quillane::Player::UI
