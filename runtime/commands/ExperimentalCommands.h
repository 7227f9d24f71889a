#pragma once

#include "runtime/Command.h"

// Commands of features still being tried out.
namespace Quillane::Player::Commands::Experimental {

// The text box's horizontal position.
class TextBoxLeftMargin : public Command {
    QUILLANE_RECORD()

public:
    float value = 0.0f;
};

}  // namespace Quillane::Player::Commands::Experimental
