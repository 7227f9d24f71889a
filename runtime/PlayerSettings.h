#pragma once

#include "resources/binary/Record.h"

namespace Quillane::Player {

// The reader's settings, handed to the modules that listen for them. A record, since the app
// shell's local settings record derives from this one and is stored with it.
class PlayerSettings : public Record {
    QUILLANE_RECORD()

public:
    // Master volume, 0 to 1.
    float volume = 1.0f;
    // Opacity of the text box backgrounds.
    float textBoxAlpha = 0.6f;
    // How long auto mode waits after each text, 0 slowest to 1 fastest.
    float textSpeed = 0.5f;
};

}  // namespace Quillane::Player
