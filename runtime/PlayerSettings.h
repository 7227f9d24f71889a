#pragma once

namespace Quillane::Player {

// The reader's settings, handed to the modules that listen for them. The app shell's local
// settings record derives from this one.
class PlayerSettings {
public:
    virtual ~PlayerSettings() = default;

    // Master volume, 0 to 1.
    float volume = 1.0f;
    // Opacity of the text box backgrounds.
    float textBoxAlpha = 0.6f;
    // How long auto mode waits after each text, 0 slowest to 1 fastest.
    float textSpeed = 0.5f;
};

}  // namespace Quillane::Player
