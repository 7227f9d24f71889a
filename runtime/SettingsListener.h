#pragma once

#include "runtime/PlayerSettings.h"

namespace Quillane::Player {

// A module that follows the reader's settings (volume, text box, auto speed).
class SettingsListener {
public:
    virtual ~SettingsListener() = default;
    virtual void ApplySettings(const PlayerSettings& settings) = 0;

protected:
    SettingsListener() = default;
    SettingsListener(const SettingsListener&) = default;
    SettingsListener& operator=(const SettingsListener&) = default;
};

}  // namespace Quillane::Player
