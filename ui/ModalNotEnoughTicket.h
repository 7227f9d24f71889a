#pragma once

#include "ui/ModalNotEnoughRuby.h"

namespace Quillane::Player::UI {

// Too few tickets: the ruby window's behaviour over its own template.
class ModalNotEnoughTicket : public ModalNotEnoughRuby {};

}  // namespace Quillane::Player::UI
